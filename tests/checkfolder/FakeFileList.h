#pragma once
// A linked file list that records what the folder tree tells it, one line a call:
// "clear", "read <path> now|later <state>", "checkall <state> remember|forget".

#include "CheckFilesLink.h"
#include "CheckStates.h"

#include <QStringList>

inline QString StateName(int state)
{
    switch (state) {
    case csNoCheckBox: return QStringLiteral("nobox");
    case csUnchecked: return QStringLiteral("unchecked");
    case csChecked: return QStringLiteral("checked");
    case csPartlyChecked: return QStringLiteral("partly");
    case csExcluded: return QStringLiteral("excluded");
    default: return QString::number(state);
    }
}

// Records the calls a file list receives.
class FakeFileList : public TCheckFilesLink {
public:
    void SetCheckFolder(TCheckFilesOwner* tree) override { checkFolder = tree; }
    void ClearFiles() override { calls << "clear"; }
    void ReadFolder(PCItemIdList folder, const QString& path, bool readNow, int state) override
    {
        calls << QStringLiteral("read %1 %2 %3").arg(path).arg(readNow ? "now" : "later").arg(StateName(state));
        lastFolder = folder;
    }
    void CheckAllFiles(int state, bool remember) override
    {
        calls << QStringLiteral("checkall %1 %2").arg(StateName(state)).arg(remember ? "remember" : "forget");
    }
    QStringList FileChecksToSave(const QStringList&, QStringList&) override { return {}; }
    void LoadFileChecks(const QString&) override { }

    TCheckFilesOwner* checkFolder = nullptr;
    QStringList calls;
    PCItemIdList lastFolder = nullptr;
};
