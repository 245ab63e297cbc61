// The astronomy days that the predictions of neighbouring days share.
#pragma once
#include <cstdint>

#include "astro/day_events.h"
#include "astro/site_record.h"
#include "prediction/day_prediction.h"

namespace prediction {

// Consecutive days' predictions share three of their four astronomy days. A range of days
// computed with one of these computes each astronomy day once. A day is taken again only
// for exactly the same site (place, instant and zone), so the results are those of a
// prediction on its own.
class SharedAstronomy {
 public:
  // The astronomy of the site's day.
  astro::AstronomyDay day(const astro::SiteRecord& site, astro::SearchProgress progress);

 private:
  static constexpr int SLOTS = 8;
  struct Slot {
    bool filled = false;
    astro::SiteRecord site;
    astro::AstronomyDay day;
  };
  Slot slots_[SLOTS];
  int next_ = 0;
};

// The four astronomy days of the prediction of a day whose window starts at chartStart:
// daylight time for day k as the platform's local time has it at chartStart + 86400 k.
void computeFourDays(const PredictionRequest& request, int64_t chartStart, SharedAstronomy& shared,
                     astro::SearchProgress progress, astro::DayEvents& events,
                     astro::DaySearchFlags& flags, double moonElongation[astro::EVENT_DAYS]);

}  // namespace prediction
