#include "Sandbox.h"

#include <QFile>
#include <QFileInfo>

#include <stdexcept>

Sandbox::Sandbox()
{
    if (!FDir.isValid())
        throw std::runtime_error("cannot make a temporary folder");
}

QString Sandbox::file(const QString& relative) const
{
    return FDir.filePath(relative);
}

QString Sandbox::write(const QString& relative, const QByteArray& content) const
{
    const QString p = file(relative);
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
