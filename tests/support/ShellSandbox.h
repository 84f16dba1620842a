#pragma once
// A shell namespace made in a sandbox for one test: the desktop and documents folders are
// sandbox folders, and the mount table holds "/", a local volume "disk" and, when asked, a
// network share "share", both sandbox folders. Restores everything afterwards and checks that
// the test left no identifier list alive.

#include "MountFixture.h"
#include "Sandbox.h"
#include "rtl/FileNames.h"
#include "shell/ShellFolder.h"
#include "shell/ShellIdList.h"

#include <QByteArray>
#include <QFile>
#include <QSet>
#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include <sys/stat.h>

// Mount points escape blanks and backslashes the way the kernel writes them.
inline QByteArray MountEscaped(const QString& path)
{
    QByteArray out;
    for (const char c : rtl::EncodeFileName(path)) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\\')
            out += QByteArray("\\") + QByteArray::number(static_cast<unsigned char>(c), 8).rightJustified(3, '0');
        else
            out += c;
    }
    return out;
}

class ShellSandbox : public ::testing::Test {
protected:
    void SetUp() override
    {
        FLiveAtStart = ShellAllocator().LiveCount();
        desktop = box.mkdir("Desktop");
        documents = box.mkdir("Documents");
        disk = box.mkdir("disk");
        share = box.mkdir("share");
        SetSpecialFolderFixture(CSIDL_DESKTOP, desktop);
        SetSpecialFolderFixture(CSIDL_PERSONAL, documents);
        MountTable(true);
    }

    void TearDown() override
    {
        FMounts.reset();
        SetSpecialFolderFixture(CSIDL_DESKTOP, {});
        SetSpecialFolderFixture(CSIDL_PERSONAL, {});
        EXPECT_EQ(ShellAllocator().LiveCount(), FLiveAtStart) << "identifier lists left alive";
    }

    // The table: "/", the volume "disk", the share when withNetwork, and extra lines.
    void MountTable(bool withNetwork, const QByteArray& extra = {})
    {
        FMounts.reset();
        FMounts = std::make_unique<MountFixture>(box, MountTableText(withNetwork) + extra);
    }
    // The lines MountTable starts with.
    QByteArray MountTableText(bool withNetwork) const
    {
        QByteArray table = "27 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
                           "40 27 8:33 / "
            + MountEscaped(disk) + " rw - ext4 /dev/sdz1 rw\n";
        if (withNetwork)
            table += "41 27 0:90 / " + MountEscaped(share) + " rw - nfs4 nas:/export rw\n";
        return table;
    }
    // Writes the table file anew in place, as a mount or an unmount changes the kernel's.
    void RewriteMountTable(const QByteArray& table) const
    {
        box.write(FMounts->path().mid(box.path().size() + 1), table);
    }

    // The folder at a path, bound from the Desktop through its absolute list.
    std::unique_ptr<TShellFolder> Bind(const QString& path) const
    {
        const TIdListPtr absolute = SHGetDesktopFolder()->ParseDisplayName(path);
        if (!absolute)
            return nullptr;
        return SHGetDesktopFolder()->BindToObject(absolute.get());
    }

    // Display names (by flags) of what a folder enumerates with the given flags.
    static QSet<QString> EnumNames(
        const TShellFolder& folder, std::uint32_t enumFlags, std::uint32_t nameFlags = SHGDN_NORMAL)
    {
        QSet<QString> names;
        const std::unique_ptr<TEnumIdList> items = folder.EnumObjects(enumFlags);
        if (!items)
            return names;
        while (const TIdListPtr item = items->Next())
            names.insert(folder.GetDisplayNameOf(item.get(), nameFlags).value_or("<no name>"));
        return names;
    }

    // The relative item of a name in a folder, as the enumeration gives it.
    static TIdListPtr Item(const TShellFolder& folder, const QString& name)
    {
        const std::unique_ptr<TEnumIdList> items
            = folder.EnumObjects(SHCONTF_FOLDERS | SHCONTF_NONFOLDERS | SHCONTF_INCLUDEHIDDEN);
        if (!items)
            return nullptr;
        while (TIdListPtr item = items->Next())
            if (folder.GetDisplayNameOf(item.get(), SHGDN_NORMAL) == name)
                return item;
        return nullptr;
    }

    Sandbox box;
    QString desktop, documents, disk, share;

private:
    std::size_t FLiveAtStart = 0;
    std::unique_ptr<MountFixture> FMounts;
};
