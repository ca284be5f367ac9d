/*
 * Keeps the schedule in two lists, one queued and one handed over, and mirrors the second to a
 * JSON file. Schedule touches memory alone; Flush moves the queue across and writes, and CancelAll
 * empties both lists and writes. The file is never read back here, so each object starts with an
 * empty schedule and ids from 1.
 */
#include "game/services/NotificationCenter.h"

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"

namespace duskline {

void FileNotificationCenter::Initialize(std::vector<NotificationChannel> channels, std::function<void()> done) {
  channels_ = std::move(channels);
  // Set before done runs, because the callback may ask Initialized() and act on the answer.
  initialized_ = true;
  if (done) done();
}

void FileNotificationCenter::Schedule(LocalNotification notification) {
  // Replaces whatever id the caller set. The counter is not reset by CancelAll, so later reminders
  // get new numbers.
  notification.id = nextId_++;
  queued_.push_back(std::move(notification));
}

void FileNotificationCenter::Flush() {
  // Appends behind notifications flushed earlier, which keeps scheduling order.
  for (LocalNotification& n : queued_) scheduled_.push_back(std::move(n));
  queued_.clear();
  Write();
}

void FileNotificationCenter::CancelAll() {
  queued_.clear();
  scheduled_.clear();
  Write();
}

// Writes the whole document each time. A failed write is logged, and the lists in memory stay as
// they are.
void FileNotificationCenter::Write() const {
  dusk::Json document;
  dusk::Json& channels = document["channels"] = dusk::Json::MakeArray();
  for (const NotificationChannel& c : channels_) {
    dusk::Json channel;
    channel["id"] = c.id;
    channel["name"] = c.name;
    channel["description"] = c.description;
    channels.Push(std::move(channel));
  }
  dusk::Json& scheduled = document["scheduled"] = dusk::Json::MakeArray();
  for (const LocalNotification& n : scheduled_) {
    dusk::Json item;
    item["id"] = n.id;
    item["title"] = n.title;
    item["body"] = n.body;
    item["group"] = n.group;
    item["deliveryTime"] = n.deliveryTime.Text();
    item["repeatInterval"] = n.repeatInterval;
    item["smallIcon"] = n.smallIcon;
    item["largeIcon"] = n.largeIcon;
    item["badgeNumber"] = n.badgeNumber;
    scheduled.Push(std::move(item));
  }
  std::string error;
  if (!dusk::WriteFileAtomic(path_, document.Dump(2), &error))
    dusk::log::Warning("Notifications: cannot write {}: {}", path_, error);
}

}  // namespace duskline
