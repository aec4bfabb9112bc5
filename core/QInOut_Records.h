// Which class reads the object records of each tag in an application file.
//
// A class with a file record registers its tag once, before the first file is read; until then a file that
// holds the tag fails to load with "Input error", and no reader code changes when a class is added. Such a class
//   - overrides SaveTo: Byte(tag), then TQarvObj::SaveTo (the name), then its payload;
//   - overrides LoadFrom: TQarvObj::LoadFrom (the name), then its payload, read with the primitives of
//     TLoadBuffer, which fail the load on a short or damaged record (ThrowInputError for other format faults);
//     a record that names an object elsewhere finds it with TLoadBuffer::FindObject, and one that holds
//     records of its own holds a TLoadBuffer::TNested while it reads them;
//   - registers a factory of new unattached objects:
//         RegisterObjectRecord('o', [] () -> TQarvObj* { return new Cmd; });
//     the classes of the core from InitModules (as RegisterValueRecords does), the other subsystems from
//     their start-up registration.
#pragma once

#include <cstdint>

namespace qarven {

class TQarvObj;

using TObjectFactory = TQarvObj* (*)();

// A tag registered again takes the new factory.
void RegisterObjectRecord(char tag, TObjectFactory factory);
// A new unattached object of the tag's class; none for a tag that nobody has registered.
TQarvObj* CreateRecordObject(uint8_t tag);

}  // namespace qarven
