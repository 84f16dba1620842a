#pragma once
// A folder tree on the sandbox namespace of ShellSandbox: the volume "disk" holds a small tree of
// folders (ordinary, excluded by name, a link, names that differ in case only), the network
// share "share" a few folders and a link back to itself. The tree is made, filled and checked by
// Qt's model tester for the whole test.

#include "ShellSandbox.h"
#include "VelCheckFolder12.h"

#include <QAbstractItemModelTester>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class TreeFixture : public ShellSandbox {
protected:
    void SetUp() override
    {
        ShellSandbox::SetUp();
        for (const char* folder : {"disk/P/A/A1", "disk/P/A/A2", "disk/P/Temp/Sub", "disk/P/B", "disk/Templates",
                 "disk/.cache/x", "disk/System/Driver Cache/i386", "disk/Photos", "disk/photos", "disk/deep/x/y/z",
                 "share/S1/S2", "Documents/Letters"})
            box.mkdir(folder);
        box.write("disk/P/file.txt", "not a folder");
        ASSERT_TRUE(QFile::link(disk + "/P", disk + "/linkP"));
        ASSERT_TRUE(QFile::link(share, share + "/S1/loop"));
        // The rule excludes any path holding "temp" or "cache": the sandbox's own must not.
        ASSERT_FALSE(TVelCheckFolder::IsExcludedFolder(box.path())) << box.path().toStdString();
        MakeTree();
    }

    void TearDown() override
    {
        tester.reset();
        tree.reset();
        ShellSandbox::TearDown();
    }

    // A new tree, filled; linked to a file list from the start when one is given, and set up
    // by configure before it is filled.
    void MakeTree(TCheckFilesLink* link = nullptr, const std::function<void(TVelCheckFolder&)>& configure = {})
    {
        tester.reset();
        tree = std::make_unique<TVelCheckFolder>();
        tester = std::make_unique<QAbstractItemModelTester>(
            &tree->Items(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        tree->SetLinkToCheckFiles(link);
        if (configure)
            configure(*tree);
        tree->HandleNeeded();
    }

    // The node of a path or caption (loaded), or nullptr.
    TTreeNode* Node(const QString& pathOrCaption) const
    {
        return tree->Items().Item(tree->FindNodeIndex(tree->Items().GetFirstNode(), pathOrCaption));
    }
    // Loads the children of the nodes of a path, down to and including the path's own.
    TTreeNode* Open(const QString& path)
    {
        tree->ExpandToPath(path, false);
        TTreeNode* node = Node(path);
        if (node)
            tree->LoadChildren(node, false);
        return node;
    }
    static QStringList Captions(const TTreeNode* node)
    {
        QStringList out;
        for (int i = 0; node && i < node->Count(); ++i)
            out << node->Item(i)->Text();
        return out;
    }

    std::unique_ptr<TVelCheckFolder> tree;
    std::unique_ptr<QAbstractItemModelTester> tester;
};
