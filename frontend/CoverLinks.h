#pragma once
#include <QString>

namespace ket {

// The cover's links row: the maker's web site and two chat contacts.  The
// addresses are configuration of this build, kept in one table (CoverLinks.cpp);
// nothing read from a file or typed in ever becomes an address.
enum class CoverLink { Web, Chat1, Chat2 };

QString coverLinkAddress(CoverLink link);

// Only web addresses are handed to the desktop: an address of any other
// kind (a local file, a program) is never opened.
bool isWebAddress(const QString &address);

// Opens the link through the platform shell; nothing is reported whatever
// the shell answers.
void openCoverLink(CoverLink link);

} // namespace ket
