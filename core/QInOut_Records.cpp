/*
 * Keeps one factory per tag byte in a 256-entry table, so creating a record's object is one
 * lookup.
 */
#include "QInOut_Records.h"

#include <array>

namespace qarven {

namespace {

std::array<TObjectFactory, 256>& factories()
{
    static std::array<TObjectFactory, 256> table{};
    return table;
}

}  // namespace

// Without the cast, a tag above 127 would be a negative index where char is signed.
void RegisterObjectRecord(char tag, TObjectFactory factory) { factories()[static_cast<uint8_t>(tag)] = factory; }

TQarvObj* CreateRecordObject(uint8_t tag)
{
    const TObjectFactory factory = factories()[tag];
    return factory ? factory() : nullptr;
}

}  // namespace qarven
