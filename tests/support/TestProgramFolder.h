#pragma once

#include <QDateTime>
#include <QString>
#include <QTemporaryDir>

// A temporary program folder holding freshly prepared database files (first member "测试员" with the
// password "secret"), made the program's folder for the life of the object; "now" can be set.
class TestProgramFolder {
public:
    TestProgramFolder();
    ~TestProgramFolder();

    QString path() const { return dir_.path(); }
    QString file(const QString& name) const;
    QString databasePath() const;
    QString currentUserPath() const;
    // Copies the program's pictures from the build into the folder; never the executable.
    void addArtwork() const;

    static inline const QString MemberName = QStringLiteral("测试员");
    static inline const QString MemberPassword = QStringLiteral("secret");

private:
    QTemporaryDir dir_;
};

// Freezes the program's clock for the life of the object.
class FrozenClock {
public:
    explicit FrozenClock(const QDateTime& now);
    ~FrozenClock();
};
