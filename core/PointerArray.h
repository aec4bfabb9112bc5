// A growable array of pointers, 1-based, that grows and shrinks its storage in steps of 100 slots.
// It does not own what it points to unless FreeAt or FreeItems is called.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

namespace qarven {

// Slots from Count + 1 up to Capacity are spare, and At and Put do no range check. Removing or
// clearing drops pointers without deleting their objects.
template <class T>
class TPColl {
public:
    static constexpr int32_t Step = 100;

    TPColl() = default;
    TPColl(const TPColl&) = delete;
    TPColl& operator=(const TPColl&) = delete;

    int32_t Count() const { return count_; }
    int32_t Capacity() const { return capacity_; }
    T* At(int32_t i) const { return items_[i - 1]; }
    void Put(int32_t i, T* p) { items_[i - 1] = p; }
    T** Data() { return items_.get(); }

    void Add(T* p)
    {
        if (count_ == capacity_)
            resize(capacity_ + Step);
        items_[count_++] = p;
    }

    void Insert(T* p, int32_t i)
    {
        // A position past the end appends and one below 1 inserts at the front, so no gap can
        // arise.
        if (i > count_) {
            Add(p);
            return;
        }
        if (i < 1)
            i = 1;
        if (count_ == capacity_)
            resize(capacity_ + Step);
        std::move_backward(items_.get() + i - 1, items_.get() + count_, items_.get() + count_ + 1);
        items_[i - 1] = p;
        ++count_;
    }

    void Remove(int32_t i)
    {
        if (i < 1 || i > count_)
            return;
        const int32_t oldCount = count_;
        std::move(items_.get() + i, items_.get() + count_, items_.get() + i - 1);
        --count_;
        // Shrinks by one step once more than 200 slots are spare after the removal: capacity 300
        // with 100 items going to 99 leaves 201, so capacity becomes 200. The slack kept avoids a
        // reallocation at each alternating Add and Remove.
        if (capacity_ - oldCount + 1 > 2 * Step)
            resize(capacity_ - Step);
    }

    void FreeAt(int32_t i)
    {
        if (i < 1 || i > count_)
            return;
        delete items_[i - 1];
        Remove(i);
    }

    void FreeItems()
    {
        // Count stays as it was and the slots become null, so a second call deletes nothing twice.
        for (int32_t i = 0; i < count_; ++i) {
            delete items_[i];
            items_[i] = nullptr;
        }
    }

    void Clear()
    {
        items_.reset();
        count_ = capacity_ = 0;
    }

    // Capacity and Count become n; new slots hold none.
    void SetCount(int32_t n)
    {
        resize(n);
        count_ = n;
    }

    void AddAll(const TPColl& other)
    {
        // Capacity need not be a multiple of Step: 80 items plus 30 in 100 slots give 210.
        if (capacity_ < count_ + other.count_)
            resize(count_ + other.count_ + Step);
        std::copy(other.items_.get(), other.items_.get() + other.count_, items_.get() + count_);
        count_ += other.count_;
    }

private:
    void resize(int32_t capacity)
    {
        auto fresh = std::make_unique<T*[]>(capacity);  // value-initialised: all none
        // Copies only counted items, so pointers left behind in spare slots by Remove do not
        // reappear when SetCount raises the count. Items beyond a smaller capacity are dropped,
        // not deleted.
        std::copy(items_.get(), items_.get() + std::min(count_, capacity), fresh.get());
        items_ = std::move(fresh);
        capacity_ = capacity;
        count_ = std::min(count_, capacity);
    }

    std::unique_ptr<T*[]> items_;
    int32_t count_ = 0;
    int32_t capacity_ = 0;
};

}  // namespace qarven
