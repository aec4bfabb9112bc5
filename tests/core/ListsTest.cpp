/*
 * Checks the linked lists and the growing pointer array, mainly their order, counts and ownership.
 * A TCollect owns its members: destroying the list destroys them, and destroying a member takes it
 * out of its list. TPColl holds bare pointers and destroys what they point to only when FreeAt or
 * FreeItems is called. Both count places from 1.
 */
#include "Lists.h"
#include "PointerArray.h"

#include <gtest/gtest.h>

using namespace qarven;

namespace {

// A member that adds one to a counter of the test when it is destroyed; without a counter it is
// just a named member.
struct Counted : TMenuMemb {
    explicit Counted(std::string name, int* deaths = nullptr) : TMenuMemb(std::move(name)), deaths(deaths) {}
    ~Counted() override
    {
        if (deaths)
            ++*deaths;
    }
    int* deaths;
};

std::string names(const TCollect& list)
{
    std::string s;
    // The cast is unchecked, so the list may hold nothing but TMenuMemb objects.
    for (TMember* m = list.Head; m; m = m->Next)
        s += static_cast<TMenuMemb*>(m)->Name;
    return s;
}

}  // namespace

TEST(Lists, UnlinkRelinksNeighboursAndEnds)
{
    TCollect list;
    auto* a = new Counted("a");
    auto* b = new Counted("b");
    auto* c = new Counted("c");
    list.Append(a);
    list.Append(b);
    list.Append(c);
    EXPECT_EQ(b->IndexInList(), 2);
    // No Unlink comes before this: the destructor has to join the neighbours a and c itself.
    delete b;
    EXPECT_EQ(names(list), "ac");
    EXPECT_EQ(list.Head, a);
    EXPECT_EQ(list.Tail, c);
    EXPECT_EQ(a->Next, c);
    EXPECT_EQ(c->Prev, a);
    EXPECT_EQ(list.Count, 2);
    a->Unlink();
    c->Unlink();
    EXPECT_EQ(list.Head, nullptr);
    EXPECT_EQ(list.Tail, nullptr);
    EXPECT_EQ(list.Count, 0);
    // 0 means that the member is in no list. Unlink does not destroy it, so the test deletes a and
    // c itself.
    EXPECT_EQ(a->IndexInList(), 0);
    delete a;
    delete c;
}

TEST(Lists, InsertAtFindAndItem)
{
    TCollect list;
    list.Append(new Counted("a"));
    list.Append(new Counted("A"));
    list.Append(new Counted("b"));
    // The steps give "haAb", then "haAbt", as a place behind the end appends, and then "hamAbt".
    list.InsertAt(new Counted("h"), 1);
    list.InsertAt(new Counted("t"), 10);
    list.InsertAt(new Counted("m"), 3);
    EXPECT_EQ(names(list), "hamAbt");
    // Names are compared with regard to case, so "A" is the fourth member and "a" the second.
    EXPECT_EQ(list.Find("A"), list.Item(4));
    EXPECT_EQ(list.Find("a"), list.Item(2));
    EXPECT_EQ(list.Find("x"), nullptr);
    EXPECT_EQ(list.Item(0), list.Head);
    EXPECT_EQ(list.Item(7), nullptr);
}

TEST(Lists, DestroyingAListDestroysItsMembersAndUnlinksIt)
{
    int deaths = 0;
    auto* outer = new TCollect("outer");
    auto* inner = new TCollect("inner");
    outer->Append(inner);
    inner->Append(new Counted("x", &deaths));
    inner->Append(new Counted("y", &deaths));
    // inner is a member of outer and goes with it, taking x and y along.
    delete outer;
    EXPECT_EQ(deaths, 2);
}

TEST(Lists, FindByFormFindsTheCard)
{
    TCollect forms;
    // These addresses are made up and point to no form, so the cards and the search may compare
    // them but never read through them.
    auto* f1 = reinterpret_cast<TQvForm*>(0x10);
    auto* f2 = reinterpret_cast<TQvForm*>(0x20);
    forms.Append(new TCard(f1));
    forms.Append(new TCard(f2));
    EXPECT_EQ(FindByForm(forms, f2), forms.Tail);
    EXPECT_EQ(FindByForm(forms, nullptr), nullptr);
}

TEST(PointerArray, GrowsAndShrinksInStepsOfAHundred)
{
    TPColl<int> array;
    static int value;
    for (int i = 0; i < 250; ++i)
        array.Add(&value);
    EXPECT_EQ(array.Capacity(), 300);
    std::vector<int> capacities;
    // At 100 items exactly 200 of the 300 places are free, which is not yet enough. Only the step
    // to 99 leaves 201 free and shrinks the storage, so the loop must go that far.
    while (array.Count() > 99) {
        array.Remove(1);
        if (capacities.empty() || capacities.back() != array.Capacity())
            capacities.push_back(array.Capacity());
    }
    // More than 200 free slots shrink the storage by one step.
    EXPECT_EQ(capacities, (std::vector<int>{300, 200}));
    EXPECT_EQ(array.Count(), 99);
}

TEST(PointerArray, InsertRemoveAndBounds)
{
    // The array gets pointers to local variables, which works because its destructor leaves the
    // items alone.
    int a = 1, b = 2, c = 3, d = 4;
    TPColl<int> array;
    array.Add(&a);
    array.Add(&b);
    array.Insert(&c, 1);
    // Places out of range are moved to the nearest end. The array is then d, c, a, b, d, which
    // reads 4, 3, 1, 2, 4.
    array.Insert(&d, 99);
    array.Insert(&d, -5);
    ASSERT_EQ(array.Count(), 5);
    EXPECT_EQ(*array.At(1), 4);
    EXPECT_EQ(*array.At(2), 3);
    EXPECT_EQ(*array.At(5), 4);
    // Unlike Insert, Remove ignores a place out of range.
    array.Remove(0);
    array.Remove(6);
    EXPECT_EQ(array.Count(), 5);
    array.Remove(2);
    EXPECT_EQ(*array.At(2), 1);

    TPColl<int> other;
    // SetCount fills the new places with null. AddAll appends behind them, so the first item of
    // array lands at place 4.
    other.SetCount(3);
    EXPECT_EQ(other.At(3), nullptr);
    other.AddAll(array);
    EXPECT_EQ(other.Count(), 7);
    EXPECT_EQ(other.Capacity(), 3 + 4 + 100);
    EXPECT_EQ(other.At(4), array.At(1));
}

TEST(PointerArray, FreeAtDestroysAndRemoves)
{
    TPColl<std::string> array;
    array.Add(new std::string("x"));
    array.Add(new std::string("y"));
    array.FreeAt(1);
    ASSERT_EQ(array.Count(), 1);
    EXPECT_EQ(*array.At(1), "y");
    array.FreeItems();
    // FreeItems destroys the items but keeps their places, now null, whereas FreeAt closes the
    // gap.
    EXPECT_EQ(array.Count(), 1);
    EXPECT_EQ(array.At(1), nullptr);
}
