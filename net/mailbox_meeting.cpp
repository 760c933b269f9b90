#include "net/mailbox_meeting.h"

#include "net/frame_cipher.h"

#include <algorithm>
#include <vector>

namespace tavik::net {
namespace {

const QString kSharePhase = QStringLiteral("pake");
const QString kVersionPhase = QStringLiteral("version");
// What each side seals as its version: the program's protocol, which the
// other side reads back only under the same keys.
const QByteArray kVersion = QByteArrayLiteral("tavik-spit 3");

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
    if (!keys_) {
      done_ = true;  // a share that is none ends the meeting
      emit WrongCode();
      return;
    }
    FrameCipher sealing(keys_->sending);
    const std::vector<uint8_t> sealed =
        sealing.Seal(reinterpret_cast<const uint8_t*>(kVersion.constData()),
                     static_cast<size_t>(kVersion.size()));
    client_.Add(kVersionPhase, QByteArray(reinterpret_cast<const char*>(sealed.data()),
                                          static_cast<qsizetype>(sealed.size())));
    if (earlyVersion_) Check(*earlyVersion_);
  } else if (phase == kVersionPhase) {
    if (!keys_) {
      earlyVersion_ = body;
      return;
    }
    Check(body);
  }
}

void MailboxMeeting::Check(const QByteArray& version) {
  done_ = true;
  FrameCipher opening(keys_->receiving);
  const auto opened = opening.Open(reinterpret_cast<const uint8_t*>(version.constData()),
                                   static_cast<size_t>(version.size()));
  if (opened && QByteArray(reinterpret_cast<const char*>(opened->data()),
                           static_cast<qsizetype>(opened->size())) == kVersion)
    emit Met(*keys_);
  else
    emit WrongCode();
}

}  // namespace tavik::net
