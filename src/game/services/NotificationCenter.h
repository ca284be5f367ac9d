#pragma once
// Local notifications of the system: channels, an initialisation that may finish later, scheduled and repeating
// notifications handed over at a flush, and cancelling. This build keeps the schedule in a file of the data folder;
// nothing delivers it while the game is closed.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/DateTime.h"

namespace duskline {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
};

struct LocalNotification {
  int id = 0;
  std::string title;
  std::string body;
  std::string group;            ///< The channel.
  dusk::DateTime deliveryTime;  ///< Local time.
  double repeatInterval = 0;    ///< Seconds; 0: once.
  std::string smallIcon, largeIcon;
  int badgeNumber = 0;
};

class NotificationCenter {
 public:
  virtual ~NotificationCenter() = default;
  /// Registers the channels; `done` runs once that has finished (at once or in a later frame).
  virtual void Initialize(std::vector<NotificationChannel> channels, std::function<void()> done) = 0;
  virtual bool Initialized() const = 0;
  /// The notification the application was opened through, if any.
  virtual std::optional<LocalNotification> OpenedFrom() const = 0;
  /// Queues one; Flush hands the queue to the system.
  virtual void Schedule(LocalNotification notification) = 0;
  virtual void Flush() = 0;
  virtual void CancelAll() = 0;
  virtual void DismissAll() = 0;
};

/// The schedule as JSON in one file, rewritten at each flush and cancel.
class FileNotificationCenter final : public NotificationCenter {
 public:
  explicit FileNotificationCenter(std::string path) : path_(std::move(path)) {}

  void Initialize(std::vector<NotificationChannel> channels, std::function<void()> done) override;
  bool Initialized() const override { return initialized_; }
  std::optional<LocalNotification> OpenedFrom() const override { return std::nullopt; }
  void Schedule(LocalNotification notification) override;
  void Flush() override;
  void CancelAll() override;
  void DismissAll() override {}

  /// What the system holds, in scheduling order.
  const std::vector<LocalNotification>& Scheduled() const { return scheduled_; }

 private:
  void Write() const;

  std::string path_;
  bool initialized_ = false;
  int nextId_ = 1;
  std::vector<NotificationChannel> channels_;
  std::vector<LocalNotification> queued_;
  std::vector<LocalNotification> scheduled_;
};

}  // namespace duskline
