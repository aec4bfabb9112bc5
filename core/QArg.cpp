#include "QArg.h"

#include "Errors.h"
#include "QInOut.h"

#include <typeinfo>

namespace qarven {

TQarvObj::~TQarvObj()
{
    // Unlinked before the owner goes, so that an owner freed here never meets this object in its list.
    TQarvObj* owner = Owner();
    Unlink();
    if (owner && owner != this)
        owner->Release();
}

TQarvObj* TQarvObj::Clone(TQarvList* list) const
{
    TQarvObj* copy = CreateSameClass();
    copy->Name = Name;
    copy->Exported = Exported;
    if (list)
        copy->AttachTo(*list);
    return copy;
}

void TQarvObj::AttachTo(TQarvList& list)
{
    TQarvObj* oldOwner = Owner();
    Unlink();
    list.Append(this);
    OwnList = &list;
    // The new count comes first: a move within one owner's list must not free that owner on the way.
    if (list.Owner)
        ++list.Owner->RefCount;
    if (oldOwner)
        oldOwner->Release();
}

TQarvList* TQarvObj::ReplacementMembers(const std::string&, int32_t) { return nullptr; }

TQarvObj* TQarvObj::Resolve(const std::string& text, int32_t pos)
{
    if (Listed)
        return this;
    TQarvList* home = OwnList;
    if (home && home->Owner && !home->Owner->Listed)
        home = home->Owner->ReplacementMembers(text, pos);
    TQarvObj* found = home ? FindObject(*home, Name) : nullptr;
    if (!found) {
        ErrorState().errorName = Name;
        RaiseError(text, pos, 8);
    }
    if (typeid(*found) != typeid(*this))
        RaiseError(text, pos, 25);
    return found;
}

void TQarvObj::Delete()
{
    if (RefCount <= 0) {
        delete this;
        return;
    }
    Unlink();
    Listed = 0;
}

void TQarvObj::Release()
{
    if (--RefCount == 0 && !Listed)
        delete this;
}

void TQarvObj::SaveTo(TByteWriter& out) const { out.String(Name); }

void TQarvObj::LoadFrom(TLoadBuffer& in)
{
    Name = in.String();
    if (Name == "/")
        ThrowInputError();
}

TQarvObj* FindObject(const TQarvList& list, const std::string& name)
{
    return dynamic_cast<TQarvObj*>(list.Find(name));
}

void ClearList(TQarvList& list)
{
    while (list.Head)
        static_cast<TQarvObj*>(list.Head)->Delete();
}

}  // namespace qarven
