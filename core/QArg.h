// The run-time objects that an application names: reference-counted named members of object lists, which
// outlive their deletion while something still refers to them and can then find a same-named replacement.
#pragma once

#include "Lists.h"

#include <cstdint>
#include <string>
#include <utility>

namespace qarven {

class Modl;
class TByteWriter;
class TLoadBuffer;

class TQarvObj : public TMenuMemb {
public:
    TQarvObj() = default;
    // Releases the owner of the list it was attached to (also after a deletion while referenced).
    ~TQarvObj() override;

    // A new object of the same class with the payload of a fresh one, unattached.
    virtual TQarvObj* CreateSameClass() const = 0;
    // A copy attached to list (none: unattached) with Name and Exported copied; subclasses copy their payload.
    virtual TQarvObj* Clone(TQarvList* list) const;
    // Moves the object to the tail of list; a count on the new list's owner replaces the one on the old.
    virtual void AttachTo(TQarvList& list);
    // The object itself while listed, else its same-named replacement in the list where it lived (error 25
    // when that is of another class, 8 when there is none), raised at text and pos.
    virtual TQarvObj* Resolve(const std::string& text, int32_t pos);
    // Frees the object when nothing refers to it; otherwise unlists it until the last Release.
    virtual void Delete();
    void Release();

    // The object's record in an application file: a class writes its tag byte, then this (the name), then its
    // payload.
    virtual void SaveTo(TByteWriter& out) const;
    // Reads the record after its tag: this reads the name (the name "/" fails the load), a class its payload.
    virtual void LoadFrom(TLoadBuffer& in);

    // For an owner of member lists: the list in which the replacement of a deleted member is looked for,
    // once this owner itself has been deleted. None for objects that own no members.
    virtual TQarvList* ReplacementMembers(const std::string& text, int32_t pos);
    // For an object that keeps a private module (a subprogram and its locals): that module of the object's
    // replacement, once this object has been deleted. None for every other class.
    virtual Modl* ReplacementLocalModule() { return nullptr; }

    TQarvObj* Owner() const { return OwnList ? OwnList->Owner : nullptr; }

    int32_t RefCount = 0;
    uint8_t Listed = 1;
    TQarvList* OwnList = nullptr;
    uint8_t Exported = 0;
};

// Makes an object of class T named name and attaches it to list when one is given.
template <class T>
T* CreateObject(TQarvList* list, std::string name)
{
    auto* object = new T;
    object->Name = std::move(name);
    if (list)
        object->AttachTo(*list);
    return object;
}

// The member named name exactly (none when absent).
TQarvObj* FindObject(const TQarvList& list, const std::string& name);

// Deletes the head of list until the list is empty.
void ClearList(TQarvList& list);

// Holds one count on a run-time object for as long as the holder lives.
template <class T>
class TQarvRef {
public:
    TQarvRef() = default;
    explicit TQarvRef(T* object) : object_(object)
    {
        if (object_)
            ++object_->RefCount;
    }
    TQarvRef(const TQarvRef& other) : TQarvRef(other.object_) {}
    TQarvRef(TQarvRef&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    TQarvRef& operator=(TQarvRef other) noexcept
    {
        std::swap(object_, other.object_);
        return *this;
    }
    ~TQarvRef()
    {
        if (object_)
            object_->Release();
    }

    T* Get() const { return object_; }
    T* operator->() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }
    void Reset(T* object = nullptr) { *this = TQarvRef(object); }

    // The object, or its replacement once it has been deleted; the count moves to the replacement.
    T* Current(const std::string& text, int32_t pos)
    {
        if (object_ && !object_->Listed)
            Reset(static_cast<T*>(object_->Resolve(text, pos)));
        return object_;
    }

private:
    T* object_ = nullptr;
};

}  // namespace qarven
