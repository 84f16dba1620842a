#pragma once
// A temporary folder for one test, removed afterwards, with helpers to lay out files; and a
// guard that restores the process's current folder.

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

class Sandbox {
public:
    Sandbox();
    // Removes everything in it by the names' bytes: Qt's own removal leaves out names that are
    // not UTF-8, and with them the folders that hold them.
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    QString path() const { return FDir.path(); }
    // Full path of a relative name inside the sandbox.
    QString file(const QString& relative) const;
    // Writes a file (making its folders); returns its full path.
    QString write(const QString& relative, const QByteArray& content = {}) const;
    // Makes a folder (and its parents); returns its full path.
    QString mkdir(const QString& relative) const;

private:
    QTemporaryDir FDir;
};

class CurrentDirGuard {
public:
    CurrentDirGuard()
        : FSaved(QDir::currentPath())
    {
    }
    ~CurrentDirGuard() { QDir::setCurrent(FSaved); }

private:
    QString FSaved;
};

// The folder of the public test files (../shared/testdata), from SUITE_TESTDATA.
QString TestDataDir();
// Whether that folder holds the files (its MANIFEST.tsv is there).
bool HasTestData();
// Why the tests that need the files skip, and where the files come from.
QString TestDataMissingText();

// Skips the calling test, saying why, when the public test files are not there.
#define SKIP_WITHOUT_TESTDATA()                                                                                        \
    do {                                                                                                               \
        if (!HasTestData())                                                                                            \
            GTEST_SKIP() << TestDataMissingText().toStdString();                                                       \
    } while (false)
