#include "QNodes_StFncMemory.h"

#include "QNodes_Decl.h"
#include "QNodes_StFncBase.h"

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator takes the place of the C library's, so it is the one to ask.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace qarven {

int64_t HeapBytesAllocated()
{
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    return static_cast<int64_t>(info.uordblks + info.hblkhd);  // chunks in the arenas and mapped blocks
#endif
}

long double TMemoryNode::GetReal()
{
    RefuseInDefinition(*this);
    return static_cast<long double>(HeapBytesAllocated());
}

TNode* MemoryFnc(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return FunctionNode<TMemoryNode>(text, pos, args, count, data);
}

}  // namespace qarven
