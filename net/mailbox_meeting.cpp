#include "net/mailbox_meeting.h"

#include <algorithm>
#include <vector>

namespace tavik::net {
namespace {

const QString kSharePhase = QStringLiteral("pake");
const QString kVersionPhase = QStringLiteral("version");
const QString kNotePhase = QStringLiteral("hints");
// What each side seals as its version: the program's protocol, which the
// other side reads back only under the same keys.
const QByteArray kVersion = QByteArrayLiteral("tavik-spit 3");

QByteArray Bytes(const std::vector<uint8_t>& bytes) {
  return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                    static_cast<qsizetype>(bytes.size()));
}

std::optional<QByteArray> OpenNext(FrameCipher& opening, const QByteArray& box) {
  const auto opened = opening.Open(reinterpret_cast<const uint8_t*>(box.constData()),
                                   static_cast<size_t>(box.size()));
  if (!opened) return std::nullopt;
  return Bytes(*opened);
}

}  // namespace

MailboxMeeting::MailboxMeeting(MailboxClient& client, ExchangeRole role, const std::string& secret,
                               QObject* parent)
    : QObject(parent), client_(client), exchange_(role, secret) {
  connect(&client_, &MailboxClient::Received, this, &MailboxMeeting::Received);
}

void MailboxMeeting::Start() {
  const PasswordExchange::Share& share = exchange_.OwnShare();
  client_.Add(kSharePhase, QByteArray(reinterpret_cast<const char*>(share.data()),
                                      static_cast<int>(share.size())));
}

void MailboxMeeting::Received(const QString& phase, const QByteArray& body) {
  if (done_) return;
  if (phase == kSharePhase && !keys_) {
    PasswordExchange::Share theirs{};
    if (body.size() == static_cast<qsizetype>(theirs.size())) {
      std::copy(body.begin(), body.end(), theirs.begin());
      keys_ = exchange_.Finish(theirs);
    }
    if (!keys_) return Refuse();  // a share that is none ends the meeting
    // The version first, the note after it: the other side opens them in
    // that order, whatever order the server hands them on in.
    sealing_.emplace(keys_->sending);
    client_.Add(kVersionPhase,
                Bytes(sealing_->Seal(reinterpret_cast<const uint8_t*>(kVersion.constData()),
                                     static_cast<size_t>(kVersion.size()))));
    Send();
  } else if (phase == kVersionPhase && !version_) {
    version_ = body;
  } else if (phase == kNotePhase && !theirNote_) {
    theirNote_ = body;
  }
  Check();
}

void MailboxMeeting::Note(const QByteArray& note) {
  note_ = note;
  Send();
}

void MailboxMeeting::Send() {
  if (!sealing_ || !note_ || noteSent_) return;
  noteSent_ = true;
  client_.Add(kNotePhase, Bytes(sealing_->Seal(reinterpret_cast<const uint8_t*>(note_->constData()),
                                               static_cast<size_t>(note_->size()))));
  Finish();
}

void MailboxMeeting::Check() {
  if (!keys_ || !version_ || done_) return;
  FrameCipher opening(keys_->receiving);
  const std::optional<QByteArray> version = OpenNext(opening, *version_);
  if (!version || *version != kVersion) return Refuse();
  if (!theirNote_) return;  // the version opened: the note comes soon
  const std::optional<QByteArray> note = OpenNext(opening, *theirNote_);
  if (!note) return Refuse();  // a note not sealed after his version is not his
  done_ = true;
  opened_ = *note;
  Finish();
}

// Met once the other's note has opened and this side's has gone: the
// mailbox may then close.
void MailboxMeeting::Finish() {
  if (opened_ && noteSent_) emit Met(*keys_, *opened_);
}

void MailboxMeeting::Refuse() {
  done_ = true;
  sealing_.reset();  // nothing more is said under keys the other does not have
  emit WrongCode();
}

}  // namespace tavik::net
