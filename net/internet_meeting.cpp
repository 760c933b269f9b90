#include "net/internet_meeting.h"

namespace tavik::net {

InternetMeeting::InternetMeeting(const QString& appId, QUrl server, QObject* parent)
    : QObject(parent), server_(std::move(server)), client_(appId, this) {
  serverTimer_.setSingleShot(true);
  serverTimer_.setInterval(kServerPatience);
  connect(&serverTimer_, &QTimer::timeout, this, [this] {
    End(QStringLiteral("errory"));
    //: Why the rendezvous server, which gives the code of a game across the internet, did not
    //: answer: it said nothing in time
    emit NoAnswer(tr("no answer"));
  });
  codeTimer_.setSingleShot(true);
  codeTimer_.setInterval(kCodePatience);
  connect(&codeTimer_, &QTimer::timeout, this, [this] {
    End(QStringLiteral("lonely"));
    emit Expired();
  });
  hostTimer_.setSingleShot(true);
  hostTimer_.setInterval(kHostPatience);
  connect(&hostTimer_, &QTimer::timeout, this, [this] {
    End(QStringLiteral("lonely"));
    emit HostGone();
  });
  connect(&client_, &MailboxClient::Ready, &serverTimer_, &QTimer::stop);
  connect(&client_, &MailboxClient::Failed, this, [this](const QString& why) {
    if (over_) return;
    End(QStringLiteral("errory"));
    emit NoAnswer(why);
  });
}

void InternetMeeting::Host() {
  connect(&client_, &MailboxClient::Ready, &client_, &MailboxClient::Allocate);
  connect(&client_, &MailboxClient::Allocated, this, [this](const QString& nameplate) {
    const FriendCode code = FriendCode::New(nameplate);
    Meet(ExchangeRole::Host, code.secret.toStdString());
    if (note_) meeting_->Note(*note_);
    codeTimer_.start();
    emit CodeReady(code);
  });
  serverTimer_.start();
  client_.Connect(server_);
}

// Only a nameplate in use has a host behind it: claiming any other would
// make a new one, where nobody waits.
void InternetMeeting::Join(const FriendCode& code) {
  connect(&client_, &MailboxClient::Ready, &client_, &MailboxClient::ListNameplates);
  connect(&client_, &MailboxClient::Nameplates, this, [this, code](const QStringList& ids) {
    if (!ids.contains(code.nameplate)) {
      End(QStringLiteral("lonely"));
      emit UnknownCode();
      return;
    }
    Meet(ExchangeRole::Guest, code.secret.toStdString());
    meeting_->Note({});
    hostTimer_.start();
    client_.Claim(code.nameplate);
  });
  serverTimer_.start();
  client_.Connect(server_);
}

void InternetMeeting::Note(const QByteArray& hints) {
  note_ = hints;
  if (meeting_ != nullptr) meeting_->Note(hints);
}

void InternetMeeting::Meet(ExchangeRole role, const std::string& secret) {
  meeting_ = new MailboxMeeting(client_, role, secret, this);
  connect(&client_, &MailboxClient::Opened, meeting_, &MailboxMeeting::Start);
  connect(meeting_, &MailboxMeeting::Met, this,
          [this](const SessionKeys& keys, const QByteArray& theirs) {
            End(QStringLiteral("happy"));
            emit Met(keys, theirs);
          });
  connect(meeting_, &MailboxMeeting::WrongCode, this, [this] {
    End(QStringLiteral("scary"));
    emit WrongCode();
  });
}

void InternetMeeting::End(const QString& mood) {
  over_ = true;
  serverTimer_.stop();
  codeTimer_.stop();
  hostTimer_.stop();
  // Given back, the nameplate no longer leads anyone here.
  if (!client_.Nameplate().isEmpty()) client_.Release();
  client_.Close(mood);
}

}  // namespace tavik::net
