/*
 * Warns in one box of the folders and files the tree's last save left out, and stays silent when
 * both lists are empty.
 */
#include "UnsavedChecks.h"

#include "SelectionFile.h"
#include "VelCheckFolder12.h"
#include "app/Dialogs.h"

void WarnOfUnsavedChecks(const TVelCheckFolder& tree)
{
    if (tree.UnsavedFolders().isEmpty() && tree.UnsavedFiles().isEmpty())
        return;
    // Both lists go into the text together, even when one of them is empty.
    Dialogs().MessageBox(UnsavedFoldersText(tree.UnsavedFolders(), tree.UnsavedFiles()), QStringLiteral("Warning"),
        TMsgDlgType::mtWarning);
}
