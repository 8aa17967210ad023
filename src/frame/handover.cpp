/*
 * Runs windows of the frame for callers outside it, and turns the save prompt's two flags into one
 * answer.
 */
#include "handover.h"
#include "frmmain.h"
#include "frmmessage.h"
#include "frmselectmetadatacategory.h"

namespace ts {

void showMetadataCategoryDialog() { frmSelectMetadataCategory().showModal(); }

SavePromptAnswer showSaveAsTemplatePrompt(Binding binding)
{
    FrmMessage &prompt = frmMessage();
    prompt.showModal(binding);
    if (prompt.userSaidDontSave)
        return SavePromptAnswer::DontSave; // No, or Yes with the template written
    // Read only when userSaidDontSave is false; showModal cleared both flags before the prompt
    // opened.
    if (frmMain().cancelExit)
        return SavePromptAnswer::Cancel;
    return SavePromptAnswer::Closed;
}

} // namespace ts
