// Built-in statements that act on application windows and their elements (refresh, close, focus, the current
// cell of a text table, plot output into a sub-window) and on the player window (minimize, restore, close).
#pragma once

#include "Errors.h"
#include "OpenForms.h"
#include "QNodes.h"
#include "QvsForm.h"
#include "SyntaxGraph.h"

namespace qarven {

// The window that a node's children name: Kind 1 the active window, with the element name as child 0;
// other Kinds the form of child 0, with the element name as child 1.
struct TFormPlace {
    TQvForm* window;
    TNode* nameNode;
};
TFormPlace FormPlace(const TNode& node);

// The control of the element named by the node's children, when it is a T; error 84 otherwise.
template <class T>
T* FindFormElement(const TNode& node)
{
    const TFormPlace place = FormPlace(node);
    if (!place.window)
        RaiseError(*node.Text, place.nameNode->Pos, 84);
    const std::string name = StringOf(place.nameNode);
    if (auto* control = dynamic_cast<T*>(FindElementControl(place.window, name)))
        return control;
    ErrorState().errorName = name;
    RaiseError(*node.Text, place.nameNode->Pos, 84);
}

// Every element of the window shows its value again (Kind 1 the active window, else the form of child 0).
class TShowItemsNode : public TCommandNode {
public:
    using TCommandNode::TCommandNode;
    void Execute() override;
};

// The active window's text tables are refreshed with their selection on the first cell, silently.
class TGridRefreshCmd : public TCommandNode {
public:
    using TCommandNode::TCommandNode;
    void Execute() override;
};

// Closes the active window (Kind 1) or the form's window.
class TCloseNode : public TCommandNode {
public:
    using TCommandNode::TCommandNode;
    void Execute() override;
};

// The current row or column of a text table; assigning one moves the selection.
class TTextCell : public TRLeftNode {
public:
    TTextCell(const SourceText& text, int32_t pos, TNode** args, int32_t count, TUserData kind, bool row)
        : TRLeftNode(text, pos, args, count, kind), Row(row)
    {
    }
    long double GetReal() override;
    void AssignReal(long double value) override;

    const bool Row;
};

// Runs its body (the last child) with plot output going to a sub-window's pane.
class TOutputNode : public TCommandNode {
public:
    using TCommandNode::TCommandNode;
    void Execute() override;
};

// Gives an element the focus, or has it take the focus when its window is shown.
class TElSetFocus : public TCommandNode {
public:
    using TCommandNode::TCommandNode;
    void Execute() override;
};

// Kind 10 minimizes the player and its windows, 11 restores them, 12 ends the application and closes the
// player.
class TDirNode : public TCommandNode {
public:
    using TCommandNode::TCommandNode;
    void Execute() override;
};

TNode* TextCellRow(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
TNode* TextCellCol(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);

}  // namespace qarven
