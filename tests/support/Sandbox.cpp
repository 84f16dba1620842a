/*
 * Gives each test its own temporary folder to write files and folders into, then deletes that
 * whole tree when the Sandbox ends, including parts a test made unreadable. It also finds the
 * public test files, from SUITE_TESTDATA or a built-in default, and words the message for when
 * they are missing.
 */
#include "Sandbox.h"

#include <QFile>
#include <QFileInfo>

#include <stdexcept>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

Sandbox::Sandbox()
{
    if (!FDir.isValid())
        throw std::runtime_error("cannot make a temporary folder");
}

namespace {

// Empties and removes a folder by bytes; a folder a test made unreadable is opened up first.
// Symbolic links are removed, never followed, and a file system mounted inside is left alone.
void RemoveTree(const QByteArray& folder, dev_t device)
{
    struct stat self { };
    // Stops at anything on another device, such as a tmpfs a test mounted inside. The first call
    // passes the sandbox root's own device.
    if (::lstat(folder.constData(), &self) != 0 || self.st_dev != device)
        return;
    ::chmod(folder.constData(), 0700);
    if (DIR* d = ::opendir(folder.constData())) {
        while (const dirent* e = ::readdir(d)) {
            const QByteArray name(e->d_name);
            if (name == "." || name == "..")
                continue;
            const QByteArray path = folder + '/' + name;
            struct stat st { };
            if (::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode))
                RemoveTree(path, device);
            else
                ::unlink(path.constData());
        }
        ::closedir(d);
    }
    ::rmdir(folder.constData());
}

} // namespace

Sandbox::~Sandbox()
{
    struct stat root { };
    const QByteArray path = QFile::encodeName(FDir.path());
    // The root's device, read here, is the one every level of RemoveTree must match.
    if (FDir.isValid() && ::lstat(path.constData(), &root) == 0)
        RemoveTree(path, root.st_dev);
}

QString Sandbox::file(const QString& relative) const
{
    return FDir.filePath(relative);
}

QString Sandbox::write(const QString& relative, const QByteArray& content) const
{
    const QString p = file(relative);
    // Missing parent folders are made first, so a relative path such as "a/b/c.txt" works in an
    // empty sandbox.
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
        throw std::runtime_error("cannot write " + p.toStdString());
    return p;
}

QString Sandbox::mkdir(const QString& relative) const
{
    const QString p = file(relative);
    if (!QDir().mkpath(p))
        throw std::runtime_error("cannot make " + p.toStdString());
    return p;
}

QString TestDataDir()
{
    const QString env = qEnvironmentVariable("SUITE_TESTDATA");
    // A variable that is set but empty counts as unset.
    return env.isEmpty() ? QStringLiteral(SUITE_TESTDATA_DEFAULT) : env;
}

bool HasTestData()
{
    return QFileInfo(TestDataDir() + QStringLiteral("/MANIFEST.tsv")).isFile();
}

QString TestDataMissingText()
{
    return QStringLiteral("the public test files are not in %1 (no MANIFEST.tsv there). They are picture files "
                          "copied unchanged from public test suites (bmpsuite, libjpeg-turbo's test images, "
                          "imagetestsuite, jpeg-decoder, image-rs, Pillow), kept outside the repository in "
                          "../shared/testdata beside it; set SUITE_TESTDATA to a folder that holds them.")
        .arg(TestDataDir());
}
