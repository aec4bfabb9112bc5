// Keeps the bytes of a real variable and puts them back however the scope ends: statements that sweep a
// variable leave it as they found it, also after an error.
#pragma once

#include <cstring>

namespace qarven {

class TSavedReal {
public:
    explicit TSavedReal(long double& place) : place_(place) { std::memcpy(saved_, &place_, sizeof saved_); }
    ~TSavedReal() { std::memcpy(&place_, saved_, sizeof saved_); }
    TSavedReal(const TSavedReal&) = delete;
    TSavedReal& operator=(const TSavedReal&) = delete;

private:
    long double& place_;
    unsigned char saved_[sizeof(long double)];  // the bytes, so that the undefined value survives unchanged
};

}  // namespace qarven
