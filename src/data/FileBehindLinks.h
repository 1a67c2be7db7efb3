#pragma once

#include <QString>

// The file a path reaches once every symbolic link on its way to it is followed, itself a link to
// nothing further: what a write "onto the link" must write so that the link stays and still leads to
// the records. A link to a file that is not there gives that file's path; a path that is no link gives
// itself, made absolute. A loop of links gives the last link it reached.
QString FileBehindLinks(const QString& path);
