#pragma once
// A few of the program's texts in another language, installed for as long as
// the object lives: for the tests of what a dialog shows in the person's
// language and stores in English.

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

#include <map>
#include <string>
#include <utility>

namespace tavik::testing {

class FewTranslations final : public QTranslator {
 public:
  // Each translation by its context and English source text.
  using Texts = std::map<std::pair<std::string, std::string>, QString>;

  explicit FewTranslations(Texts texts) : texts_(std::move(texts)) {
    QCoreApplication::installTranslator(this);
  }
  ~FewTranslations() override { QCoreApplication::removeTranslator(this); }
  FewTranslations(const FewTranslations&) = delete;
  FewTranslations& operator=(const FewTranslations&) = delete;

  QString translate(const char* context, const char* source, const char*, int) const override {
    const auto found = texts_.find({context, source});
    return found == texts_.end() ? QString() : found->second;
  }
  bool isEmpty() const override { return false; }

 private:
  Texts texts_;
};

}  // namespace tavik::testing
