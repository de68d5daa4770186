#pragma once
// Names of an individual in a GEDCOM file: the person's full name and name
// parts from the first NAME line, alternate names from further NAME lines,
// from the name tags under a NAME (NICK, _MARNM, ...) and from ALIA lines,
// and the first TITL line. Texts are in the database code page.

#include <string>
#include <string_view>

namespace kw {

// The widths the name texts are read with and stored in.
constexpr std::size_t NameLineTextWidth = 270;
constexpr std::size_t FullNameWidth = 100;
constexpr std::size_t NamePartWidth = 40;
constexpr std::size_t TitleWidth = 50;

// The text of a NAME or ALIA line from its character 8 on, trailing blanks removed.
std::string NameLineText(std::string_view line);

// The text between the first two slashes of a NAME text, as it stands; empty
// without two slashes, with nothing between them, or for the unknown-surname
// placeholder "_____".
std::string SlashSurnameOf(std::string_view nameText);

// A NAME text made into a full name: slashes out (a "/," loses its slash),
// underscores and runs of blanks as single blanks, an empty name as the
// placeholder "_____ _____". Five underscores (or hyphens) stay as the
// placeholder "_____". The length is not limited here.
std::string CleanNameText(std::string_view nameText);

// An ALIA text made into an alternate name: its slashes become blanks and
// runs of blanks one blank, except in a text that begins with a slash,
// which is kept with all its slashes.
std::string CleanAliasText(std::string_view aliasText);

// True when the surname between the slashes must be stored explicitly: the
// surname-first form of the cleaned full name would take another word for
// the surname.
bool SlashSurnameDisagrees(const std::string& fullName, const std::string& slashSurname);

// True for a generation word given as a title (JR, SR., III, ...), which the
// full name then carries as a suffix.
bool IsGenerationTitle(std::string_view title);

// The five-character tag of an alternate-name line under a NAME ("2 NICK
// Jack" gives "NICK"), with "_RUFN" read as "_RUFNAME"; and the column its
// text starts at.
std::string AltNameLineTag(std::string_view line);
std::size_t AltNameTextColumn(std::string_view line);

} // namespace kw
