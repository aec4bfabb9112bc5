#include "Node.h"

#include "Errors.h"

#include <stdexcept>
#include <typeinfo>

namespace qarven {

TNode::TNode(SourceText text, int32_t pos, TNode* const* args, int32_t argCount, TUserData kind)
    : Children(args, args + argCount), Text(std::move(text)), Pos(pos), Kind(kind)
{
}

TNode::~TNode()
{
    for (TNode* child : Children)
        delete child;
}

namespace {
[[noreturn]] void abstractCall(const TNode& node, const char* operation)
{
    // A grammar that lets a node reach an operation its class lacks is a fault of the system itself.
    throw std::logic_error(std::string("abstract call: ") + typeid(node).name() + "::" + operation);
}
}  // namespace

void TNode::Execute() { abstractCall(*this, "Execute"); }
long double TNode::GetReal() { abstractCall(*this, "GetReal"); }
void TNode::GetString(std::string&) { abstractCall(*this, "GetString"); }
bool TNode::GetBool() { abstractCall(*this, "GetBool"); }

void* TNode::GetRef()
{
    RaiseError(*Text, Pos, 121);
}

}  // namespace qarven
