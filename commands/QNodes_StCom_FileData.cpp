// The statements of QNodes_StCom_File.h that move data: lines, whole files and module files.
#include "QNodes_StCom_File.h"

#include "Errors.h"
#include "FileHelpers.h"
#include "FrontDoor.h"
#include "NumberText.h"
#include "QArg_Paths.h"
#include "QInOut.h"
#include "QNodes_Decl.h"
#include "QArg.h"
#include "TextUtils.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace qarven {

namespace {

using File = std::unique_ptr<FILE, decltype(&std::fclose)>;

// The completed name that the node's child holds.
std::string FileNameOf(TNode* node)
{
    std::string name = StringOf(node);
    MakeAbsolutePath(name);
    return name;
}

// The name is stored first because RaiseError doesn't come back.
[[noreturn]] void RaiseFileError(const TNode& node, const TNode& at, int32_t code, const std::string& name)
{
    ErrorState().errorName = name;
    RaiseError(*node.Text, at.Pos, code);
}

// The next line without its end (line feed, or carriage return and line feed); empty after the end of the file.
std::string ReadLine(FILE* file)
{
    std::string line;
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
        if (c == '\n') {
            // A carriage return is dropped only directly before the line feed: "ab\r\n" gives
            // "ab", but a final "ab\r" with no line feed keeps it.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            break;
        }
        line += static_cast<char>(c);
    }
    return line;
}

}  // namespace

void TFileWriteCmd::Execute()
{
    RefuseInDefinition(*this);
    const std::string name = FileNameOf(Child(0));
    // Append mode creates a missing file, and binary mode writes the "\r\n" below unchanged.
    File file(std::fopen(NativePath(name).c_str(), "ab"), &std::fclose);
    if (!file)
        RaiseFileError(*this, *Child(0), 156, name);
    // Items are evaluated one by one while the file is open. If one throws, the lines before it
    // stay written, since File closes the handle during unwinding.
    for (int32_t i = 1; i < Count(); ++i) {
        TNode* item = Child(i);
        const std::string line =
            (item->Kind.value == 1 ? StringOf(item->Child(0)) : RealToStr(item->Child(0)->GetReal())) + "\r\n";
        if (std::fwrite(line.data(), 1, line.size(), file.get()) != line.size())
            RaiseFileError(*this, *Child(0), 157, name);
    }
    // Closing flushes the buffered bytes, so a write failure may show only here. release() hands
    // the handle over, so that the deleter doesn't close it a second time.
    if (std::fclose(file.release()) != 0)
        RaiseFileError(*this, *Child(0), 157, name);
}

void TFileReadCmd::Execute()
{
    RefuseInDefinition(*this);
    const std::string name = FileNameOf(Child(0));
    File file(std::fopen(NativePath(name).c_str(), "rb"), &std::fclose);
    if (!file)
        RaiseFileError(*this, *Child(0), 155, name);
    // Values are assigned as the lines are read, so a failure at the third item leaves the first
    // two variables changed. Items beyond the end of the file get an empty line.
    for (int32_t i = 1; i < Count(); ++i) {
        TNode* item = Child(i);
        std::string line = ReadLine(file.get());
        if (item->Kind.value == 1) {
            // The cast checks nothing: child 0 must be a TSLeftNode for Kind 1, and a TRLeftNode
            // for the real items below.
            static_cast<TSLeftNode*>(item->Child(0))->AssignString(std::move(line));
            continue;
        }
        const long double value = EvaluateText(line);
        // EvaluateText leaves its failure in the error state, so this test must come before the
        // assignment; the variable then keeps its old value.
        if (ErrorPending())
            throw EQarvenError();
        static_cast<TRLeftNode*>(item->Child(0))->AssignReal(value);
    }
}

void TFileStrNode::Execute()
{
    RefuseInDefinition(*this);
    TNode* variable = Child(Kind.value == 1 ? 0 : 1);
    const std::string name = FileNameOf(Child(Kind.value == 1 ? 1 : 0));
    std::string content;
    try {
        // The file is read whole before the assignment, so a failed read leaves the variable as it
        // was.
        content = ReadFileToString(name);
    } catch (const EInOutError&) {
        RaiseFileError(*this, *variable, FileErrorCode(), name);
    }
    static_cast<TSLeftNode*>(variable)->AssignString(std::move(content));
}

void TCopyToFileCmd::Execute()
{
    RefuseInDefinition(*this);
    std::vector<TQarvObj*> objects;
    // The bound i + 1 < Count() leaves out the last child, the file name; with a single child the
    // list is empty.
    for (int32_t i = 0; i + 1 < Count(); ++i)
        objects.push_back(static_cast<TQarvObj*>(Child(i)->GetRef()));
    TNode* nameNode = Child(Count() - 1);
    const std::string name = FileNameOf(nameNode);
    try {
        SaveModuleFile(name, objects);
    } catch (const EInOutError&) {
        RaiseFileError(*this, *nameNode, 157, name);
    }
}

void TAddElements::Execute()
{
    RefuseInDefinition(*this);
    const std::string name = FileNameOf(Child(Count() - 1));
    // An empty name ends the statement without an error.
    if (name.empty())
        return;
    std::vector<std::string> modules;
    for (int32_t i = 0; i + 1 < Count(); ++i)
        modules.push_back(StringOf(Child(i)));
    // Whatever the loading throws is replaced by error 73 at the statement's own position. The
    // names are evaluated outside the try, so their errors keep their own codes.
    try {
        LoadModuleFile(name, modules);
    } catch (...) {
        RaiseError(*Text, Pos, 73);
    }
}

TNode* FileStrCmd(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    // The count is tested first so that both indexes exist. The dynamic_cast here is what lets
    // TFileStrNode::Execute use a static_cast on the same child.
    if (count < 2 || !dynamic_cast<TSLeftNode*>(args[data.value == 1 ? 0 : 1]))
        RaiseError(*text, pos, 39);
    return new TFileStrNode(text, pos - 1, args, count, data);
}

// These actions put the node one position before the parser's, as FileStrCmd does.
TNode* FileWriteCmd(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data) { return new TFileWriteCmd(text, pos - 1, args, count, data); }
TNode* FileReadCmd(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data) { return new TFileReadCmd(text, pos - 1, args, count, data); }
TNode* CopyToFileCmd(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data) { return new TCopyToFileCmd(text, pos - 1, args, count, data); }
TNode* AddElements(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data) { return new TAddElements(text, pos - 1, args, count, data); }

}  // namespace qarven
