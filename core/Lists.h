// Two container families carry most collections of the player: an intrusive doubly linked list whose
// members know their list, and a growable array of pointers with a fixed growth policy.
#pragma once

#include <cstdint>
#include <string>

namespace qarven {

class TCollect;
class TQarvObj;
class TQvForm;

// A member of at most one TCollect. Destroying a member unlinks it first.
class TMember {
public:
    TMember() = default;
    TMember(const TMember&) = delete;
    TMember& operator=(const TMember&) = delete;
    virtual ~TMember();

    virtual void Unlink();
    // 0 when unlisted, else the 1-based place from the head.
    int IndexInList() const;

    TMember* Next = nullptr;
    TMember* Prev = nullptr;
    TCollect* List = nullptr;
};

// A named member; value classes override GetText with their display text.
class TMenuMemb : public TMember {
public:
    explicit TMenuMemb(std::string name = {}) : Name(std::move(name)) {}
    virtual std::string GetText() const { return Name; }

    std::string Name;
};

// An intrusive list that owns its members; a list can itself be a named member of another list.
class TCollect : public TMenuMemb {
public:
    static constexpr int MaxCount = 65535;

    using TMenuMemb::TMenuMemb;
    ~TCollect() override;

    // The member must not be in a list. A list already holding MaxCount members refuses (std::length_error).
    void Append(TMember* member);
    // Before the n-th member (1-based); appends when there is no n-th member.
    void InsertAt(TMember* member, int n);
    // The n-th member from the head; n below 1 gives the head; none past the tail.
    TMember* Item(int n) const;
    // The first member whose Name equals name exactly.
    TMenuMemb* Find(const std::string& name) const;
    // Destroys every member.
    void Clear();

    TMember* Head = nullptr;
    TMember* Tail = nullptr;
    std::uint16_t Count = 0;

private:
    friend class TMember;
    void checkRoom() const;
};

// A list of run-time objects with the module or subprogram that owns them.
class TQarvList : public TCollect {
public:
    using TCollect::TCollect;
    // Members read Owner while they are destroyed: they go while this part of the list still exists.
    ~TQarvList() override { Clear(); }
    TQarvObj* Owner = nullptr;
};

// An entry of the open-forms list.
class TCard : public TMember {
public:
    explicit TCard(TQvForm* form) : Form(form) {}
    TQvForm* Form;
};

TCard* FindByForm(const TCollect& list, const TQvForm* form);

}  // namespace qarven
