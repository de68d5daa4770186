#pragma once
// Blanking the record buffers: every field blank and the end mark "*",
// before a record is built anew or after a failed read. No record-manager call.

namespace kw {

// MarrRec (the record number too) and CommonLawFlag := 0; ZClearMarr the same for ZMarrRec.
void ClearMarr();
void ZClearMarr();
void ClearLoc();
void ClearSource();
void ClearSourcePoint();
void ClearEvent();
// OtherRec; ZClearOther the same for ZOtherRec.
void ClearOther();
void ZClearOther();
// MailRec, with the ten list flags "0".
void ClearAddress();

} // namespace kw
