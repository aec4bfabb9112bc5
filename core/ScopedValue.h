// Giving a variable a value for a stretch of code: the value it had comes back on every path, errors included.
#pragma once

namespace qarven {

template <class T>
class TScopedValue {
public:
    TScopedValue(T& place, T value) : place_(place), kept_(place) { place_ = value; }
    TScopedValue(const TScopedValue&) = delete;
    TScopedValue& operator=(const TScopedValue&) = delete;
    ~TScopedValue() { place_ = kept_; }

private:
    T& place_;
    T kept_;
};

}  // namespace qarven
