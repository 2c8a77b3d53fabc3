#pragma once
// Packs the files of a folder into a new zip archive (the export of a clip
// collection). Every path is taken as UTF-8, the entry names are stored as
// UTF-8 and marked so, files are streamed through one buffer (clips of any
// size, zip64 where a file needs it), and every operation says whether it
// succeeded: the caller reports a failure.
#include <minizip/zip.h>

namespace BX_MINIZIP {

class Wrapper
{
public:
    Wrapper() = delete;

    // The archive zipFileName (replaced when it exists) holds every file
    // under folder and its subfolders, named relative to folder with "/".
    // An empty folder gives a valid archive without entries; a folder that
    // does not exist gives none. True when the archive was written whole.
    static bool recursiveZipFiles(char const *zipFileName, char const *folder);

    // Writes the archive from the files folder/names[i], in that order; a
    // leading "/" of a name is left out of the entry name. 0 on success,
    // -104 when the transfer buffer cannot be allocated, -1 when the archive
    // cannot be created or a file cannot be opened, read or written, and
    // minizip's code when closing an entry fails. A stop leaves the archive
    // closed with the entries written so far.
    static int zipFiles(char const *zipFileName, char const *folder, int count, char const *const *names);

    // The file's modification time as local broken-down time (month from 0,
    // year from 1900); the epoch for "-" or a file whose status cannot be
    // read. dosDate is not touched.
    static void filetime(char const *path, tm_zip_s *time, unsigned long *dosDate);

    // true for a file of 0xffffffff bytes or more (it needs zip64)
    static bool is_large_file(char const *path);

    // the transfer buffer's size in bytes
    static constexpr int bufferSize = 16384;
};

}
