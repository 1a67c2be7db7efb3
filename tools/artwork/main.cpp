// draw-artwork: draws every picture of the program into the program folder, and the pictures of the
// window layouts into a folder of their own, then reads each file back to prove it loads.

#include "ArtworkCatalogue.h"
#include "ArtworkCheck.h"
#include "ArtworkEncoding.h"
#include "ContactSheet.h"
#include "Fonts.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTextStream>

namespace {

// A single stderr stream, made on first use and shared by every error message.
QTextStream& errors() {
    static QTextStream stream(stderr);
    return stream;
}

// A file whose bytes are already right is left alone, so its time stamp only moves when the art changes.
bool store(const QString& path, const QByteArray& bytes) {
    QFile existing(path);
    // A file that is missing or unreadable fails to open and falls through to be written.
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes) return true;
    existing.close();
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the old picture whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(bytes);
    return file.commit();
}

} // namespace

int main(int argc, char* argv[]) {
    // Drawing needs fonts and a paint engine but no screen; the build may run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws the program's pictures."));
    parser.addHelpOption();
    parser.addPositionalArgument(
        QStringLiteral("program-folder"),
        QStringLiteral("Folder that receives the pictures the program loads by name."));
    const QCommandLineOption layoutOption(
        QStringLiteral("layout"), QStringLiteral("Folder that receives the pictures of the window layouts."),
        QStringLiteral("folder"));
    const QCommandLineOption sheetOption(QStringLiteral("contact-sheet"),
                                         QStringLiteral("Also write one PNG showing every picture."),
                                         QStringLiteral("file"));
    parser.addOption(layoutOption);
    parser.addOption(sheetOption);
    parser.process(application);
    // Exactly one program folder is required; otherwise help is printed and the process exits with
    // code 2.
    if (parser.positionalArguments().size() != 1) parser.showHelp(2);

    // Checked before any drawing, so no picture is written in a substitute font.
    const QString fontProblem = Fonts::missingFamilies();
    if (!fontProblem.isEmpty()) {
        errors() << "draw-artwork: " << fontProblem << Qt::endl;
        return 1;
    }

    const QDir programFolder(parser.positionalArguments().first());
    const QString layoutPath = parser.isSet(layoutOption) ? parser.value(layoutOption) : QString();
    // An empty layout path means the option was not given, so it is skipped; mkpath also succeeds
    // when the folder already exists.
    for (const QString& path : {programFolder.path(), layoutPath}) {
        if (!path.isEmpty() && !QDir().mkpath(path)) {
            errors() << "draw-artwork: cannot create " << path << Qt::endl;
            return 1;
        }
    }

    QList<ContactSheet::Entry> sheet;
    int written = 0;
    for (const ArtworkCatalogue::Artwork& artwork : ArtworkCatalogue::all()) {
        const bool forLayout = artwork.destination == ArtworkCatalogue::Destination::WindowLayout;
        // Without --layout, layout pictures are neither drawn nor counted.
        if (forLayout && layoutPath.isEmpty()) continue;
        const QString path = QDir(forLayout ? layoutPath : programFolder.path()).filePath(artwork.fileName);
        const QList<QImage> images = artwork.draw();
        const QByteArray bytes = ArtworkEncoding::encode(artwork.encoding, images);
        // An encoding that yields no bytes is reported the same way as a failed write.
        if (bytes.isEmpty() || !store(path, bytes)) {
            errors() << "draw-artwork: cannot write " << path << Qt::endl;
            return 1;
        }
        // Each file is read back and compared with the drawn images, and any problem stops the run
        // with exit code 1.
        const ArtworkCheck::Reading reading = ArtworkCheck::readBack(path, artwork.encoding, images);
        if (!reading.problem.isEmpty()) {
            errors() << "draw-artwork: " << path << " " << reading.problem << Qt::endl;
            return 1;
        }
        // The sheet shows the images as read back, so it pictures what actually loads.
        sheet << ContactSheet::Entry{artwork.fileName, reading.images};
        ++written;
    }

    // The sheet is made only after every picture has passed; if saving it fails, the pictures
    // already written stay.
    if (parser.isSet(sheetOption) && !ContactSheet::render(sheet).save(parser.value(sheetOption), "png")) {
        errors() << "draw-artwork: cannot write " << parser.value(sheetOption) << Qt::endl;
        return 1;
    }
    QTextStream(stdout) << "draw-artwork: " << written << " pictures drawn and read back" << Qt::endl;
    return 0;
}
