// String functions: the time and the date, a number as text, a character by code, the file dialog, case,
// code-page and compression changes, the binary image of a number, the program's parameters, the two folder
// names; and the statement that splits a text into a string array.
#pragma once

#include "QNodes.h"
#include "SyntaxGraph.h"

namespace qarven {

// Kind 1 the current time, other Kinds the current date, in the C locale's short forms.
class TDateTimeNode : public TStringNode { public: using TStringNode::TStringNode; void GetString(std::string& out) override; };
// Child 0 the number; then option nodes: Kind 1 the base (2 .. 36), Kind 2 the width (1 .. 100).
class TStrStrNode : public TStringNode { public: using TStringNode::TStringNode; void GetString(std::string& out) override; };
// The character of code child 0 (0 .. 255).
class TCharNode : public TStringNode { public: using TStringNode::TStringNode; void GetString(std::string& out) override; };
// Option nodes: Kind 3 the title, 4 the initial file name, 5 the filter, other Kinds the save mode.
class TfileDialogNode : public TStringNode { public: using TStringNode::TStringNode; void GetString(std::string& out) override; };
// Child 0 the text; Kind 1 lower case, 2 upper case, 3 compress, 4 decompress, 5 to OEM, 6 from OEM.
class TLowUpNode : public TStringNode { public: using TStringNode::TStringNode; void GetString(std::string& out) override; };
// The little-endian bytes of child 0: Kind 2 int8, 3 uint16, 4 int16, 5 uint32, 6 int32, 7 the 10-byte real,
// 8 double, 9 single.
class TConvertStrNode : public TStringNode { public: using TStringNode::TStringNode; void GetString(std::string& out) override; };
// Command-line argument child 0; argument 1 is the query of an application opened from an address with one.
class TParamsNode : public TStringNode { public: using TStringNode::TStringNode; void GetString(std::string& out) override; };

// The folder the file dialogs start in.
class TCurrentFolderStr : public TSLeftNode {
public:
    using TSLeftNode::TSLeftNode;
    void GetString(std::string& out) override;
    void AssignString(std::string value) override;
};

// The process's current folder.
class TCurrentWinFolderStr : public TSLeftNode {
public:
    using TSLeftNode::TSLeftNode;
    void GetString(std::string& out) override;
    void AssignString(std::string value) override;
};

// Child 0 the text, child 1 the target string array, child 2 the separator: Kind 1 none (carriage return and
// line feed), Kind 2 a string, Kind 3 a one-dimensional string array of separators.
class TSplitNode : public TCommandNode { public: using TCommandNode::TCommandNode; void Execute() override; };

#define QARVEN_ACTION(name) TNode* name(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
QARVEN_ACTION(DateTimeStr)
QARVEN_ACTION(StrStr)
QARVEN_ACTION(CharStr)
QARVEN_ACTION(fileDialogStr)
QARVEN_ACTION(LowUpStr)
QARVEN_ACTION(ConvertStr)
QARVEN_ACTION(ParametersStr)
QARVEN_ACTION(CurrentFolderStr)
QARVEN_ACTION(CurrentWinFolderStr)
QARVEN_ACTION(SplitCmd)
#undef QARVEN_ACTION

}  // namespace qarven
