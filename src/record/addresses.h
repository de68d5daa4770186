#pragma once
// Addresses and repositories (KWMAIL.DT6). A person and a family have at most
// one address each; repositories are the archives and libraries that hold
// master sources. Key 1 (duplicates allowed) is owner kind + owner number
// field (7) + sequence "001": the person or marriage number right-aligned,
// or for a repository the first seven characters of its name left-aligned.
// The sort name is line 1 in surname-first form, cut to 30 characters.

#include <cstdint>
#include <string>
#include <string_view>

namespace kw {

constexpr char MailOwnerPerson = '0';
constexpr char MailOwnerFamily = '1';
constexpr char MailOwnerRepository = '2';

// The key-1 text of the address of a person or family (by number) and of a
// repository (by name), for ReadMail after SetKeyBuffer(KeyBufMail, ...).
std::string AddressOwnerKey(char ownerKind, int32_t ownerNumber);
std::string RepositoryOwnerKey(std::string_view name);

// Owner kind, owner number, sequence and sort name of MailRec for the address
// of a person or family, and for a repository named by line 1. A writer calls
// one of them after filling the lines (again after a repository's name changed).
void SetAddressOwner(char ownerKind, int32_t ownerNumber);
void SetRepositoryOwner();

// MailRec as a new record under NextMailNumber. A failure is reported; true when stored.
bool InsertAddress();
// MailRec over the mail record last read (by key 0 or key 1). A failure is
// reported; true when written.
bool UpdateAddress();

} // namespace kw
