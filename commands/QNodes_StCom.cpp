/*
 * Shows a text through the modal service; the action passes the parser's position on unchanged.
 */
#include "QNodes_StCom.h"

#include "ModalService.h"

namespace qarven {

void tMessageBoxNode::Execute() { Modal().MessageBox(StringOf(Child(0)), "QARVEN"); }

TNode* messageBoxCmd(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return new tMessageBoxNode(text, pos, args, count, data);
}

}  // namespace qarven
