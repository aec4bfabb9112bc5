// The grammar actions that build a form while its declaration is parsed: the Boxx with its window, the
// containers that new elements go into, and the elements. Every property is a node whose data (Kind) says
// which property it is; its first child carries the value.
#pragma once

#include "Node.h"
#include "SyntaxGraph.h"

class QWidget;

namespace qarven {

class TQElement;
class TQvForm;
class TQvsToolBar;

// Where new elements go: the window or a panel of it, or a tool bar for tool buttons.
class TgetOwnerNode : public TNode {
public:
    using TNode::TNode;
    QWidget* OwnerControl = nullptr;
    TQvForm* FormControl = nullptr;
    TQvsToolBar* ToolBar = nullptr;
};

class TNewElementNode : public TNode {
public:
    using TNode::TNode;
    void* GetRef() override { return Element; }
    TQElement* Element = nullptr;
};

TNode* NewQvForm(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
TNode* getOwner(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
TNode* ChekToolBar(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
TNode* NewPanel(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
TNode* NewButton(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
TNode* NewHiperlink(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
TNode* NewTextLabel(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
TNode* NewCheckBox(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
TNode* NewRadioButton(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
TNode* NewTextField(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
TNode* NewTextArea(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
TNode* NewSubWindow(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
TNode* NewTextTable(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
TNode* NewFallingList(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
TNode* NewScrollingList(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
TNode* NewToolBar(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
TNode* NewToolButton(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);

void RegisterFormBuilders();

}  // namespace qarven
