#include "net/mailbox_messages.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

#include <algorithm>

namespace tavik::net::mailbox {
namespace {

// A field that must be a string; nullopt when it is missing or another kind.
std::optional<QString> Text(const QJsonObject& object, const char* key) {
  const QJsonValue value = object.value(QLatin1String(key));
  if (!value.isString()) return std::nullopt;
  return value.toString();
}

std::optional<ServerMessage> ReadWelcome(const QJsonObject& o) {
  const QJsonValue welcome = o.value(QLatin1String("welcome"));
  if (!welcome.isObject()) return std::nullopt;
  const QJsonValue error = welcome.toObject().value(QLatin1String("error"));
  if (!error.isUndefined() && !error.isString()) return std::nullopt;
  return Welcome{error.toString()};
}

std::optional<ServerMessage> ReadAllocated(const QJsonObject& o) {
  const auto nameplate = Text(o, "nameplate");
  if (!nameplate || nameplate->isEmpty()) return std::nullopt;
  return Allocated{*nameplate};
}

std::optional<ServerMessage> ReadNameplates(const QJsonObject& o) {
  const QJsonValue list = o.value(QLatin1String("nameplates"));
  if (!list.isArray()) return std::nullopt;
  Nameplates nameplates;
  for (const QJsonValue& entry : list.toArray()) {
    if (!entry.isObject()) return std::nullopt;
    const auto id = Text(entry.toObject(), "id");
    if (!id) return std::nullopt;
    nameplates.ids.append(*id);
  }
  return nameplates;
}

std::optional<ServerMessage> ReadClaimed(const QJsonObject& o) {
  const auto mailbox = Text(o, "mailbox");
  if (!mailbox || mailbox->isEmpty()) return std::nullopt;
  return Claimed{*mailbox};
}

std::optional<ServerMessage> ReadMessage(const QJsonObject& o) {
  const auto side = Text(o, "side");
  const auto phase = Text(o, "phase");
  const auto body = Text(o, "body");
  if (!side || !phase || !body) return std::nullopt;
  const QByteArray hex = body->toLatin1();
  const auto isHex = [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
  };
  // A character beyond Latin-1 becomes '?', which is no hex digit either.
  if (hex.size() % 2 != 0 || !std::all_of(hex.begin(), hex.end(), isHex)) return std::nullopt;
  return Message{*side, *phase, QByteArray::fromHex(hex)};
}

std::optional<ServerMessage> ReadError(const QJsonObject& o) {
  const auto error = Text(o, "error");
  if (!error) return std::nullopt;
  return Error{*error};
}

struct Reader {
  const char* type;
  std::optional<ServerMessage> (*read)(const QJsonObject&);
};

constexpr Reader kReaders[] = {
    {"welcome", ReadWelcome},
    {"allocated", ReadAllocated},
    {"nameplates", ReadNameplates},
    {"claimed", ReadClaimed},
    {"released", [](const QJsonObject&) -> std::optional<ServerMessage> { return Released{}; }},
    {"message", ReadMessage},
    {"closed", [](const QJsonObject&) -> std::optional<ServerMessage> { return Closed{}; }},
    {"error", ReadError},
};

QByteArray Command(const char* type, QJsonObject fields = {}) {
  fields.insert(QStringLiteral("type"), QLatin1String(type));
  fields.insert(QStringLiteral("id"),
                QString::number(QRandomGenerator::global()->generate() & 0xFFFF, 16));
  return QJsonDocument(fields).toJson(QJsonDocument::Compact);
}

}  // namespace

std::optional<ServerMessage> ReadServerMessage(const QByteArray& frame) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(frame, &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
  const QJsonObject object = document.object();
  const auto type = Text(object, "type");
  if (!type) return std::nullopt;
  for (const Reader& reader : kReaders)
    if (*type == QLatin1String(reader.type)) return reader.read(object);
  return Ignored{};
}

QByteArray Bind(const QString& appId, const QString& side) {
  return Command("bind", {{QStringLiteral("appid"), appId}, {QStringLiteral("side"), side}});
}
QByteArray List() { return Command("list"); }
QByteArray Allocate() { return Command("allocate"); }
QByteArray Claim(const QString& nameplate) {
  return Command("claim", {{QStringLiteral("nameplate"), nameplate}});
}
QByteArray Release(const QString& nameplate) {
  return Command("release", {{QStringLiteral("nameplate"), nameplate}});
}
QByteArray Open(const QString& mailbox) {
  return Command("open", {{QStringLiteral("mailbox"), mailbox}});
}
QByteArray Add(const QString& phase, const QByteArray& body) {
  return Command("add", {{QStringLiteral("phase"), phase},
                         {QStringLiteral("body"), QString::fromLatin1(body.toHex())}});
}
QByteArray Close(const QString& mailbox, const QString& mood) {
  return Command("close", {{QStringLiteral("mailbox"), mailbox}, {QStringLiteral("mood"), mood}});
}

}  // namespace tavik::net::mailbox
