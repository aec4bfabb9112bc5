// Statements on files and folders by name: delete, copy, move, append and run files, delete, create, copy and
// move folders; lines of text or numbers written to and read from a file; a whole file read into a string;
// run-time objects saved as a module file and the modules of such a file merged. Names are completed with
// MakeAbsolutePath, so relative names lie in the application folder.
#pragma once

#include "QNodes.h"
#include "SyntaxGraph.h"

namespace qarven {

// Child 0 the first name; child 1 the operation, its Kind: 1 delete, 2 create (folders), 3 copy, 4 move,
// 5 append (files), 11 run with parameters, 12 run; its child 0 the second name (or the parameters) for 3, 4, 5
// and 11. Kind 1 works on files, other Kinds on folders.
class TFileNode : public TCommandNode { public: using TCommandNode::TCommandNode; void Execute() override; };

// Child 0 the file name; then items, each written as one line at the end of the file: Kind 1 child 0 a string
// expression, other Kinds child 0 a real expression.
class TFileWriteCmd : public TCommandNode { public: using TCommandNode::TCommandNode; void Execute() override; };

// Child 0 the file name; then items that receive the file's lines in order: Kind 1 child 0 a string variable,
// other Kinds child 0 a real variable, which takes the value of the line as an expression.
class TFileReadCmd : public TCommandNode { public: using TCommandNode::TCommandNode; void Execute() override; };

// The whole file into a string variable: Kind 1 child 0 the variable, child 1 the file name; other Kinds the
// other way round.
class TFileStrNode : public TCommandNode { public: using TCommandNode::TCommandNode; void Execute() override; };

// Children 0 .. n-2 references to run-time objects, saved with their modules into the file named by child n-1.
class TCopyToFileCmd : public TCommandNode { public: using TCommandNode::TCommandNode; void Execute() override; };

// Merges the modules of the file named by the last child; the other children name the modules to take (none:
// all of them).
class TAddElements : public TCommandNode { public: using TCommandNode::TCommandNode; void Execute() override; };

#define QARVEN_ACTION(name) TNode* name(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
QARVEN_ACTION(FileWriteCmd)
QARVEN_ACTION(FileReadCmd)
QARVEN_ACTION(FileStrCmd)
QARVEN_ACTION(CopyToFileCmd)
QARVEN_ACTION(AddElements)
#undef QARVEN_ACTION

}  // namespace qarven
