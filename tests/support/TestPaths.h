#pragma once
// Where a test finds the project's fixtures and the programs built beside it.
// The test's environment names them (CTest sets it; isolated.sh reads it from
// the build folder for a test run by hand), so that no path is compiled into
// a test and a clone in another folder reuses the compiler cache.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace TestPaths {

// The value of an environment variable the test cannot run without.
inline QString required(const char *variable)
{
    const QByteArray value = qgetenv(variable);
    if (value.isEmpty())
        qFatal("%s is not set: run the test through ctest or tests/support/isolated.sh", variable);
    return QString::fromLocal8Bit(value);
}

// tests/fixtures in the source tree.
inline QString fixtures() { return required("CLIPVANE_TEST_FIXTURES"); }
inline QString transcript(const QString &name) { return fixtures() + QStringLiteral("/transcripts/") + name; }
// The engine stand-in (tests/fakeengine).
inline QString fakeEngine() { return required("CLIPVANE_TEST_FAKE_ENGINE"); }
// The built program.
inline QString program() { return required("CLIPVANE_TEST_PROGRAM"); }
// The build folder (the package tests install and pack from it).
inline QString buildDir() { return required("CLIPVANE_TEST_BUILD_DIR"); }
// The source tree, the catalogues of the program's words in it
// (translations/*.ts), the same compiled beside the built program, and Qt's
// tool that brings a catalogue up to date with the code.
inline QString sourceDir() { return required("CLIPVANE_TEST_SOURCE_DIR"); }
inline QString catalogues() { return required("CLIPVANE_TEST_CATALOGUES"); }
inline QString translations() { return required("CLIPVANE_TEST_TRANSLATIONS"); }
inline QString lupdate() { return required("CLIPVANE_TEST_LUPDATE"); }
// Helper programs of single tests.
inline QString startCopy() { return required("CLIPVANE_TEST_START_COPY"); }
inline QString engineOwner() { return required("CLIPVANE_TEST_ENGINE_OWNER_PROGRAM"); }
inline QString queueWriter() { return required("CLIPVANE_TEST_QUEUE_WRITER"); }
inline QString clipboardCopier() { return required("CLIPVANE_TEST_CLIPBOARD_COPIER"); }

} // namespace TestPaths
