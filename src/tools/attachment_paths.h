#pragma once
// Repairing the stored file names of attachments after a database moved to
// another computer: the old folder is found from three missing files that lie
// in one folder, the user finds where those files are now (the file finder
// WhereIs), and the global change window replaces the old folder by the new
// one in every stored file name of that kind.

#include <array>
#include <string>

namespace kw {

// The texts the repair hands to the file finder and the global change window,
// slots from 1: 1-3 the file parts of three missing files, 51 the old folder,
// 52 and 53 the folder of the second or third file where it differs from 51,
// 60 the new folder.
inline std::array<std::string, 101> WorkTexts;

// The Fixpath menu entries: 0 text files, 1 pictures, 2 media; any other index does nothing.
void RepairAttachmentPath(int index);

void FixTextPath();
void FixPicturePath();
void FixMediaPath();

} // namespace kw
