#include "platform/ImageControl.h"
#include "platform/PictureBox.h"
#include "platform/PictureFace.h"
#include "support/TestProgramFolder.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

void WriteFace(const TestProgramFolder& folder, const QString& name, QColor colour, const char* format) {
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(folder.file(name), format));
}

QColor ShownAt(QWidget& control, QPoint at) {
    return control.grab().toImage().pixelColor(at);
}

// A green window holding a picture at pixels 0 to 39 and a white box at 50 to 89.
struct FaceWindow {
    FaceWindow() : image(0, &window), box(21, &window) {
        window.setAutoFillBackground(true);
        window.setPalette(QPalette(Qt::green));
        window.resize(100, 20);
        image.setGeometry(0, 0, 40, 20);
        box.setGeometry(50, 0, 40, 20);
        box.setBackgroundColour(Qt::white);
    }
    QColor imageShows() { return ShownAt(window, {5, 5}); }
    QColor boxShows() { return ShownAt(window, {55, 5}); }

    QWidget window;
    ImageControl image;
    PictureBox box;
};

} // namespace

TEST(PictureFace, FacesAreReadByContentUnderTheirDllNames) {
    TestProgramFolder folder;
    for (const char* format : {"PNG", "BMP"}) {
        WriteFace(folder, QStringLiteral("msdown.dll"), Qt::red, format);
        const QPixmap face = LoadPictureFace(QStringLiteral("msdown.dll"));
        ASSERT_FALSE(face.isNull()) << format;
        EXPECT_EQ(face.size(), QSize(20, 10));
        EXPECT_EQ(face.toImage().pixelColor(5, 5), QColor(Qt::red)) << format;
    }
}

TEST(PictureFace, AFaceIsReadFromItsFileEachTimeItIsSet) {
    TestProgramFolder folder;
    QWidget window;
    window.resize(100, 100);
    ImageControl image(0, &window);
    image.setGeometry(0, 0, 40, 20);
    PictureBox box(21, &window);
    box.setGeometry(50, 0, 40, 20);
    box.setBackgroundColour(Qt::white);

    WriteFace(folder, QStringLiteral("dq.dll"), Qt::red, "PNG");
    image.setFace(QStringLiteral("dq.dll"));
    box.setFace(QStringLiteral("dq.dll"));
    EXPECT_EQ(ShownAt(image, {5, 5}), QColor(Qt::red));
    EXPECT_EQ(ShownAt(box, {5, 5}), QColor(Qt::red));
    // The box's colour shows where its face, drawn unscaled from the top-left, does not reach.
    EXPECT_EQ(ShownAt(box, {30, 15}), QColor(Qt::white));

    WriteFace(folder, QStringLiteral("dq.dll"), Qt::blue, "PNG");
    image.setFace(QStringLiteral("dq.dll"));
    box.setFace(QStringLiteral("dq.dll"));
    EXPECT_EQ(ShownAt(image, {5, 5}), QColor(Qt::blue));
    EXPECT_EQ(ShownAt(box, {5, 5}), QColor(Qt::blue));

    image.setStretch(true);
    EXPECT_EQ(ShownAt(image, {35, 15}), QColor(Qt::blue));
}

// Many controls show one face file: it is decoded once and shared, yet a file replaced while the program
// runs shows at the next set, even when the new file has the old one's length and modification time.
TEST(PictureFace, ControlsShareAFaceUntilItsFileChanges) {
    TestProgramFolder folder;
    FaceWindow faces;
    ImageControl& first = faces.image;
    ImageControl second(1, &faces.window);
    second.setGeometry(50, 0, 40, 20);
    const QString file = folder.file(QStringLiteral("dq.dll"));

    WriteFace(folder, QStringLiteral("dq.dll"), Qt::red, "BMP");
    ASSERT_TRUE(first.setFace(QStringLiteral("dq.dll")));
    ASSERT_TRUE(second.setFace(QStringLiteral("dq.dll")));
    EXPECT_EQ(faces.imageShows(), QColor(Qt::red));
    EXPECT_EQ(ShownAt(faces.window, {55, 5}), QColor(Qt::red));
    // One decoding serves every control that shows the file.
    EXPECT_EQ(LoadPictureFace(QStringLiteral("dq.dll")).cacheKey(),
              LoadPictureFace(QStringLiteral("dq.dll")).cacheKey());

    const QDateTime written = QFileInfo(file).lastModified();
    const qint64 length = QFileInfo(file).size();
    WriteFace(folder, QStringLiteral("dq.dll"), Qt::blue, "BMP");
    {
        QFile replaced(file);
        ASSERT_TRUE(replaced.open(QIODevice::ReadWrite));
        ASSERT_TRUE(replaced.setFileTime(written, QFileDevice::FileModificationTime));
    }
    ASSERT_EQ(QFileInfo(file).size(), length);
    ASSERT_EQ(QFileInfo(file).lastModified(), written);

    ASSERT_TRUE(second.setFace(QStringLiteral("dq.dll")));
    EXPECT_EQ(ShownAt(faces.window, {55, 5}), QColor(Qt::blue));
    // A face set before the file changed stays as it was set, until it is set again.
    EXPECT_EQ(faces.imageShows(), QColor(Qt::red));
    ASSERT_TRUE(first.setFace(QStringLiteral("dq.dll")));
    EXPECT_EQ(faces.imageShows(), QColor(Qt::blue));

    // A file that goes away is no face any more, and the controls keep what they show.
    ASSERT_TRUE(QFile::remove(file));
    EXPECT_TRUE(LoadPictureFace(QStringLiteral("dq.dll")).isNull());
    EXPECT_FALSE(first.setFace(QStringLiteral("dq.dll")));
    EXPECT_EQ(faces.imageShows(), QColor(Qt::blue));
}

// A face that can't be read must not blank a picture that carries something the user reads.
TEST(PictureFace, AMissingOrBrokenFileLeavesTheControlWithThePictureItHas) {
    TestProgramFolder folder;
    WriteFace(folder, QStringLiteral("dq.dll"), Qt::red, "PNG");
    QFile broken(folder.file(QStringLiteral("dh.dll")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    // A pipe in the artwork's place, which nothing ever writes to: reading it would never end.
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.file(QStringLiteral("msmove.dll"))).constData(), 0600), 0);

    for (const QString& name :
         {QStringLiteral("nothere.dll"), QStringLiteral("dh.dll"), QStringLiteral("msmove.dll")}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(LoadPictureFace(name).isNull());
        FaceWindow faces;
        ImageControl& image = faces.image;
        PictureBox& box = faces.box;

        EXPECT_TRUE(image.setFace(QStringLiteral("dq.dll")));
        EXPECT_TRUE(box.setFace(QStringLiteral("dq.dll")));
        EXPECT_FALSE(image.setFace(name));
        EXPECT_FALSE(box.setFace(name));
        EXPECT_TRUE(image.hasFace());
        EXPECT_TRUE(box.hasFace());
        EXPECT_EQ(faces.imageShows(), QColor(Qt::red));
        EXPECT_EQ(faces.boxShows(), QColor(Qt::red));
        // The window's choice is still known.
        EXPECT_EQ(image.faceName(), name);
        EXPECT_EQ(box.faceName(), name);

        // The designed picture of a box stays too.
        QPixmap designed(20, 10);
        designed.fill(Qt::blue);
        box.setDesignedFace(designed);
        EXPECT_FALSE(box.setFace(name));
        EXPECT_EQ(faces.boxShows(), QColor(Qt::blue));

        // A control without a picture stays without one, and what lies under it shows through.
        ImageControl bare(1, &faces.window);
        bare.setGeometry(0, 0, 40, 20);
        EXPECT_FALSE(bare.setFace(name));
        EXPECT_FALSE(bare.hasFace());
        image.clearFace();
        EXPECT_EQ(faces.imageShows(), QColor(Qt::green));
    }
}

TEST(PictureFace, ClearingAFaceLeavesNoPicture) {
    TestProgramFolder folder;
    WriteFace(folder, QStringLiteral("dq.dll"), Qt::red, "PNG");
    FaceWindow faces;
    ImageControl& image = faces.image;
    PictureBox& box = faces.box;
    ASSERT_TRUE(image.setFace(QStringLiteral("dq.dll")));
    ASSERT_TRUE(box.setFace(QStringLiteral("dq.dll")));

    image.clearFace();
    box.clearFace();
    EXPECT_FALSE(image.hasFace());
    EXPECT_FALSE(box.hasFace());
    EXPECT_TRUE(image.faceName().isEmpty());
    EXPECT_TRUE(box.faceName().isEmpty());
    EXPECT_EQ(faces.imageShows(), QColor(Qt::green));
    EXPECT_EQ(faces.boxShows(), QColor(Qt::white));
}
