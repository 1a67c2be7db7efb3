#pragma once

#include <QString>
#include <QtGlobal>

// A file written beside the one it is to replace and renamed into its place in one step once it is
// complete, so that the place holds either what it held or the whole new file, never part of one. Until
// then the file is removed again whenever the work stops, a failure included, with the files SQLite
// made beside it where the copy was opened as a database.
class TemporaryCopy {
public:
    // Who may read the file: its owner alone, as suits a copy of the records; or whoever any new file of
    // the user lets (the umask applies), as suits a file the user hands to other programs.
    enum class Readers { Owner, AsAnyNewFile };

    // An empty file beside the file `destination` names, or leads to through symbolic links, hidden
    // from a plain listing: ".", that file's name (NamePart), the marker ".suiying-", twelve random
    // lower-case letters and digits, ".tmp". Throws DatabaseError naming the destination when the folder
    // can't be written (FolderWriteFault), and when the destination is a file that is read-only or that
    // the user may not write: replacing it would overrule that.
    explicit TemporaryCopy(const QString& destination, Readers readers = Readers::Owner);
    ~TemporaryCopy();
    TemporaryCopy(const TemporaryCopy&) = delete;
    TemporaryCopy& operator=(const TemporaryCopy&) = delete;

    const QString& path() const { return path_; }
    const QString& destination() const { return destination_; }

    // Appends to the file; a failure throws, naming the destination and the cause (FileWriteFault).
    void write(const char* data, qint64 size);
    // Writes the content through to the disk and closes the file; nothing more can be written.
    void sync();
    // Renames the synced file over the destination (over the file a link leads to, the link staying as
    // it is) and writes the folder's entry to the disk; from then on the file is the destination's and
    // no longer removed. What SQLite left beside the file under its hidden name goes.
    void putInPlace();
    // The system's error number of what stopped a write, the sync or the rename, if one failed; 0 else.
    int failure() const { return error_; }

    // Removes from the folder the files that copies to the destinations the pattern names (the NamePart
    // of their file names, as a regular expression) left when a crash stopped them, with the files SQLite
    // keeps beside them. Only names that carry the marker and a random part of the full length go: a name a
    // person gave a file is never one. A copy still being written, by this process or another, is left alone.
    static void RemoveLeftovers(const QString& folder, const QString& destinationNames);
    // The same for the copies to one destination, beside the file it leads to.
    static void RemoveLeftoversOf(const QString& destination);

    // What the program's own names of the files it leaves beside another carry, and their random part:
    // lower-case letters and digits of a fixed length, new each time, and as a regular expression.
    static inline const QString Marker = QStringLiteral(".suiying-");
    static constexpr int RandomLength = 12;
    static QString RandomPart();
    static QString RandomPartPattern();

    // How much a hidden name adds to the file name it is made from: ".", the marker, the random part and
    // ".tmp" (or "old-" in the place of ".tmp", for the database file kept aside during a restore).
    static constexpr int AddedLength = 26;
    // The part of a file name that the hidden names made from it carry: the whole name, or its leading
    // characters where the whole would make a name longer than a folder takes (255 bytes), with the room
    // kept that `added` bytes and the longest ending SQLite gives a file beside it ("-journal") need.
    static QString NamePart(const QString& fileName, int added = AddedLength);

private:
    [[noreturn]] void fail(int error);

    QString destination_;
    QString placedAt_;
    QString path_;
    int fd_ = -1;
    bool placed_ = false;
    int error_ = 0;
};
