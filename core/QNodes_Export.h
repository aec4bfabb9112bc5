// Export lists: which members of a module a qualified name may reach.
#pragma once

#include "QArg.h"
#include "QNodes.h"
#include "SyntaxGraph.h"

#include <memory>
#include <string>

namespace qarven {

class Modl;

// Always named "?"; a module holds at most one.
class Exprt : public TQarvObj {
public:
    Exprt() { Exported = 1; }
    TQarvObj* CreateSameClass() const override { return new Exprt; }
    // The copy has the text only: it compiles when it is first needed.
    Exprt* Clone(TQarvList* list) const override;
    std::string GetText() const override { return Text; }
    void SaveTo(TByteWriter& out) const override;
    void LoadFrom(TLoadBuffer& in) override;

    // Parses Text as a declaration in the owning module; the declaration stores the new List.
    void Compile();

    std::string Text;            // "Export\r\n" and the names as declared
    std::unique_ptr<TNode> List;  // children: the names
    uint8_t Compiling = 0;
};

inline constexpr const char* ExportListName = "?";

// The module's export list, or none.
Exprt* ExportListOf(const Modl& module);
// Whether a qualified name may reach the member: every member when there is no list, else the listed ones.
bool IsExported(Exprt* list, TQarvObj& member);

void RegisterExportRecord();

#define QARVEN_ACTION(name) TNode* name(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
QARVEN_ACTION(FCExport)
#undef QARVEN_ACTION

}  // namespace qarven
