// The heap-size query.
#pragma once

#include "QNodes.h"
#include "SyntaxGraph.h"

#include <cstdint>

namespace qarven {

// The number of bytes the program's heap manager has handed out and not taken back.
int64_t HeapBytesAllocated();

// Error 125 while a variable definition is being evaluated.
class TMemoryNode : public TNumericNode {
public:
    using TNumericNode::TNumericNode;
    long double GetReal() override;
};

TNode* MemoryFnc(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);

}  // namespace qarven
