#pragma once
// A file list (TVelCheckFiles) on the sandbox namespace of ShellSandbox, with helpers to read a
// sandbox folder through the worker and wait for it. The list is destroyed before the sandbox
// checks that no identifier list, record or worker was left behind.

#include "FileRec.h"
#include "ReadFilesThread.h"
#include "ShellSandbox.h"
#include "VelCheckFiles12.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

class FilesFixture : public ShellSandbox {
protected:
    void SetUp() override
    {
        ShellSandbox::SetUp();
        FRecordsAtStart = TFileRec::LiveCount();
        list = std::make_unique<TVelCheckFiles>();
        list->resize(400, 300);
        // Qt's model checker watches the list's model through every read, sort and check.
        tester = std::make_unique<QAbstractItemModelTester>(
            list->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    void TearDown() override
    {
        tester.reset();
        list.reset();
        FIds.clear();
        EXPECT_EQ(TReadFilesThread::LiveCount(), 0) << "workers left alive";
        EXPECT_EQ(TFileRec::LiveCount(), FRecordsAtStart) << "records left alive";
        ShellSandbox::TearDown();
    }

    // The absolute list of a path, kept alive for the test as the tree keeps its nodes' lists.
    PCItemIdList IdOf(const QString& path)
    {
        auto found = FIds.find(path);
        if (found != FIds.end())
            return found->second.get();
        TIdListPtr id = SHGetDesktopFolder()->ParseDisplayName(path);
        const PCItemIdList raw = id.get();
        FIds.emplace(path, std::move(id));
        return raw;
    }

    // Lets events run until the condition holds or the time is up.
    static bool WaitFor(const std::function<bool()>& condition, int ms = 10000)
    {
        if (!QTest::qWaitFor(condition, ms))
            return false;
        QCoreApplication::processEvents();
        return true;
    }

    // Reads a folder at once and waits until the worker has filled in every detail.
    void Read(const QString& path, int state = 1)
    {
        list->ReadFolder(IdOf(path), path, true, state);
        ASSERT_TRUE(WaitFor([&] { return list->ThreadDone(); })) << "the worker did not end";
        ASSERT_TRUE(list->FilesReady());
    }

    // Names in display order.
    QStringList Names() const
    {
        QStringList names;
        for (const TFileRec* rec : list->FileList())
            names << rec->Name();
        return names;
    }

    const TFileRec* Rec(const QString& name) const
    {
        for (const TFileRec* rec : list->FileList())
            if (rec->Name() == name)
                return rec;
        return nullptr;
    }

    std::unique_ptr<TVelCheckFiles> list;
    std::unique_ptr<QAbstractItemModelTester> tester;

private:
    std::map<QString, TIdListPtr> FIds;
    int FRecordsAtStart = 0;
};
