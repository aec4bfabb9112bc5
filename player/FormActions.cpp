/*
 * Registers the window actions under their grammar names, together with the form builders and the
 * form's file record, and provides the test for form arguments.
 */
#include "FormActions.h"

#include "FormStatements.h"
#include "NameRegistry.h"
#include "QNodes_Element.h"
#include "QNodes_QvForm.h"
#include "QvsForm.h"

#include <typeinfo>

namespace qarven {

TNode* Form(const SourceText&, int32_t&, TNode** args, int32_t count, TUserData)
{
    TQarvObj* target = count > 0 ? ElementTarget(args[0]) : nullptr;
    // The comparison is exact: an object of a class derived from Boxx is refused.
    return target && typeid(*target) == typeid(Boxx) ? args[0] : nullptr;
}

void RegisterFormActions()
{
    RegisterName(&Form, "Form");
    RegisterName(&FormCmd, "FormCmd");
    RegisterName(&FormEditCmd, "FormEditCmd");
    RegisterFormBuilders();
    RegisterFormRecord();
}

}  // namespace qarven
