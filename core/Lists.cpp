/*
 * Maintains intrusive doubly linked lists: the links sit in the members, and each linked member
 * points back to its list. Appending and inserting rewire the neighbours, Head, Tail and Count
 * together, while unlinking reverses this and clears the member's pointers. Destruction relies on
 * that path, since deleting a member takes it out of its list first.
 */
#include "Lists.h"

#include <stdexcept>

namespace qarven {

// Inside a destructor the call reaches TMember::Unlink itself, so an override in a derived class
// does not run here.
TMember::~TMember() { Unlink(); }

void TMember::Unlink()
{
    if (!List)
        return;
    if (Prev)
        Prev->Next = Next;
    else
        List->Head = Next;
    if (Next)
        Next->Prev = Prev;
    else
        List->Tail = Prev;
    --List->Count;
    List = nullptr;
    Prev = Next = nullptr;
}

int TMember::IndexInList() const
{
    if (!List)
        return 0;
    int index = 1;
    for (const TMember* m = Prev; m; m = m->Prev)
        ++index;
    return index;
}

TCollect::~TCollect()
{
    Clear();
}

void TCollect::checkRoom() const
{
    if (Count >= MaxCount)
        throw std::length_error("a list holds at most 65535 members");
}

void TCollect::Append(TMember* member)
{
    checkRoom();
    member->List = this;
    member->Prev = Tail;
    member->Next = nullptr;
    if (Tail)
        Tail->Next = member;
    else
        Head = member;
    Tail = member;
    ++Count;
}

void TCollect::InsertAt(TMember* member, int n)
{
    // Item would turn 0 or less into the head, so such n is sent to Append instead; in a list of
    // two, n = 3 also appends.
    TMember* before = n >= 1 ? Item(n) : nullptr;
    if (!before) {
        Append(member);
        return;
    }
    checkRoom();
    member->List = this;
    member->Next = before;
    member->Prev = before->Prev;
    if (before->Prev)
        before->Prev->Next = member;
    else
        Head = member;
    before->Prev = member;
    ++Count;
}

TMember* TCollect::Item(int n) const
{
    TMember* m = Head;
    for (int i = 1; m && i < n; ++i)
        m = m->Next;
    return m;
}

TMenuMemb* TCollect::Find(const std::string& name) const
{
    for (TMember* m = Head; m; m = m->Next) {
        auto* named = dynamic_cast<TMenuMemb*>(m);
        if (named && named->Name == name)
            return named;
    }
    return nullptr;
}

void TCollect::Clear()
{
    while (Head)
        delete Head;  // each member unlinks itself
    Count = 0;
}

TCard* FindByForm(const TCollect& list, const TQvForm* form)
{
    for (TMember* m = list.Head; m; m = m->Next) {
        auto* card = dynamic_cast<TCard*>(m);
        if (card && card->Form == form)
            return card;
    }
    return nullptr;
}

}  // namespace qarven
