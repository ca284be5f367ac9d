/*
 * Turns a recipe's JSON into a SoundRecipe and evaluates the curves it holds. ParseRecipe reads
 * the top level, then hands each layer to ReadLayer, which calls the smaller readers for
 * envelopes, filters and note patterns. Each reader is given the path of the value it reads, so
 * that the first fault, thrown from any depth, names its place. The `At` methods and NoteFrequency
 * stand apart from the parsing and report nothing: they return 0 where there is no level or note.
 */
#include "engine/audio/SoundRecipe.h"

#include <fmt/format.h>

#include <cmath>
#include <initializer_list>
#include <stdexcept>

#include "engine/base/Json.h"

namespace dusk {

// Holds the first value before the first point and the last value after the last one. With no
// points it is 0.
float Envelope::At(float seconds) const {
  if (points.empty()) return 0.0f;
  if (seconds <= points.front().x) return points.front().y;
  for (size_t i = 1; i < points.size(); ++i) {
    const Vec2 a = points[i - 1];
    const Vec2 b = points[i];
    // Past this test a.x <= seconds < b.x, so the division below has a divisor above zero.
    if (seconds >= b.x) continue;
    const float t = (seconds - a.x) / (b.x - a.x);
    // Exponential moves by equal ratios, as pitch is heard: half way from 100 to 400 is 200, where
    // the straight line gives 250. It needs values other than zero, which Frequency ensures for
    // recipes.
    return exponential ? a.y * std::pow(b.y / a.y, t) : a.y + (b.y - a.y) * t;
  }
  return points.back().y;
}

namespace {

// Shapes the decay and release: an exponential fall that still lands exactly on its target.
float Fall(float x) {
  constexpr float kSteepness = 5.0f;
  const float floor = std::exp(-kSteepness);
  // Subtracting the floor and rescaling makes x = 0 give exactly 1 and x = 1 exactly 0; a bare
  // exponential would stop at about 0.007. Half way it is already down to about 0.08. The clamp
  // keeps it at 0 past the end.
  return (std::exp(-kSteepness * Clamp01(x)) - floor) / (1.0f - floor);
}

}  // namespace

// The level at `t` seconds into a note held for `gate` seconds. With attack 0.1, gate 0.05 and
// release 0.2, the level climbs to 0.5 at the gate, falls from there, and is 0 from 0.25 s on.
float Adsr::At(float t, float gate) const {
  // Before the gate: attack, then decay toward the sustain level.
  auto gated = [this](float u) {
    // With an attack of 0 this fails for u = 0 as well, so nothing is divided by zero and the note
    // starts in its decay.
    if (u < attack) return u / attack;
    return decay > 0.0f ? sustain + (1.0f - sustain) * Fall((u - attack) / decay) : sustain;
  };
  if (t < 0.0f) return 0.0f;
  if (t < gate) return gated(t);
  // The release starts from wherever the gate left the level, so a short note does not jump.
  return release > 0.0f ? gated(gate) * Fall((t - gate) / release) : 0.0f;
}

// The frequency in Hz of a name such as "A4", "C#3" or "Bb2", in equal temperament; 0 when it is
// not a note. Letters must be capitals.
float NoteFrequency(std::string_view name) {
  static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return 0.0f;
  int semitone = kSemitone[name[0] - 'A'];
  size_t i = 1;
  if (name[i] == '#')
    semitone++, i++;
  else if (name[i] == 'b')
    semitone--, i++;
  // One octave digit, 0 to 8, must end the name. The length is compared first, so for "A#" the
  // missing digit is not read.
  if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') return 0.0f;
  // "A4" gives 12 * 5 + 9 = 69, the MIDI number of 440 Hz. An accidental may cross the octave:
  // "Cb4" gives 59, the same as "B3".
  const int midi = 12 * (name[i] - '0' + 1) + semitone;
  return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

namespace {

// Its own type, so that ParseRecipe can catch faults in a recipe and nothing else.
struct RecipeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& path, const std::string& what) {
  throw RecipeError(path.empty() ? what : path + ": " + what);
}

// Extends a path by a key: "layers[0].fm" and "ratio" make "layers[0].fm.ratio". At the top level
// the key stands alone.
std::string Member(const std::string& path, std::string_view key) {
  return path.empty() ? std::string(key) : path + "." + std::string(key);
}

// Refuses members outside `known`, so a misspelt key is an error instead of a setting silently
// left at its default.
const Json& Object(const Json& json, const std::string& path, std::initializer_list<std::string_view> known) {
  if (!json.IsObject()) Fail(path, fmt::format("expected an object, found {}", json.TypeName()));
  for (const auto& [key, value] : json.Members()) {
    bool found = false;
    for (std::string_view k : known) found = found || k == key;
    if (!found) Fail(path, fmt::format("unknown member \"{}\"", key));
  }
  return json;
}

float Number(const Json& json, const std::string& path, float lo, float hi) {
  float v = 0.0f;
  if (!json.Get(v)) Fail(path, fmt::format("expected a number, found {}", json.TypeName()));
  // Both ends are allowed. Written as a negated test so that NaN, which fails every comparison, is
  // refused too.
  if (!(v >= lo && v <= hi)) Fail(path, fmt::format("{} is outside {}..{}", v, lo, hi));
  return v;
}

// A missing key leaves `out` as it was, so the caller's initial value is the default.
void Read(const Json& obj, std::string_view key, const std::string& path, float& out, float lo, float hi) {
  if (const Json* v = obj.Find(key)) out = Number(*v, Member(path, key), lo, hi);
}

// A frequency is Hz or a note name.
float Frequency(const Json& json, const std::string& path) {
  if (json.IsString()) {
    const float f = NoteFrequency(json.AsString());
    if (f <= 0.0f) Fail(path, fmt::format("\"{}\" is not a note", json.AsString()));
    return f;
  }
  // The lower bound of 1 keeps zero out of exponential envelopes, which divide by their values.
  return Number(json, path, 1.0f, 24000.0f);
}

// A number, or [[seconds, value], ...] in time order.
Envelope ReadEnvelope(const Json& json, const std::string& path, bool exponential, float lo, float hi) {
  // Exponential envelopes are read as frequencies, so their points may be note names too; `lo` and
  // `hi` then go unused and callers pass 0.
  auto value = [&](const Json& v, const std::string& p) {
    return exponential ? Frequency(v, p) : Number(v, p, lo, hi);
  };
  if (!json.IsArray()) return Envelope::Constant(value(json, path), exponential);
  Envelope env{{}, exponential};
  for (size_t i = 0; i < json.Size(); ++i) {
    const std::string p = fmt::format("{}[{}]", path, i);
    const Json& point = json[i];
    if (!point.IsArray() || point.Size() != 2) Fail(p, "expected [seconds, value]");
    const float t = Number(point[0], p, 0.0f, 600.0f);
    // Equal times are refused as well, so a jump has to be written as two points a little apart.
    if (!env.points.empty() && t <= env.points.back().x) Fail(p, "times must increase");
    env.points.push_back({t, value(point[1], p)});
  }
  if (env.points.empty()) Fail(path, "an envelope needs at least one point");
  return env;
}

Wave ReadWave(const Json& json, const std::string& path) {
  static constexpr std::pair<std::string_view, Wave> kWaves[] = {
      {"sine", Wave::Sine},        {"square", Wave::Square},  {"saw", Wave::Saw},         {"triangle", Wave::Triangle},
      {"white", Wave::WhiteNoise}, {"pink", Wave::PinkNoise}, {"brown", Wave::BrownNoise}};
  for (const auto& [name, wave] : kWaves)
    if (json.AsString() == name) return wave;
  Fail(path, "expected sine, square, saw, triangle, white, pink or brown");
}

// What is left out keeps FilterSpec's own value. The cutoff is an envelope, so it can sweep: [[0,
// "A2"], [1, 2000]] rises from 110 Hz to 2000 Hz in a second.
FilterSpec ReadFilter(const Json& json, const std::string& path) {
  Object(json, path, {"type", "cutoff", "q"});
  FilterSpec f;
  if (const Json* type = json.Find("type")) {
    const std::string& t = type->AsString();
    if (t == "lowpass")
      f.type = FilterType::LowPass;
    else if (t == "highpass")
      f.type = FilterType::HighPass;
    else if (t == "bandpass")
      f.type = FilterType::BandPass;
    else
      Fail(Member(path, "type"), "expected lowpass, highpass or bandpass");
  }
  if (const Json* c = json.Find("cutoff")) f.cutoff = ReadEnvelope(*c, Member(path, "cutoff"), true, 0, 0);
  Read(json, "q", path, f.q, 0.1f, 30.0f);
  return f;
}

Adsr ReadAdsr(const Json& json, const std::string& path) {
  Object(json, path, {"attack", "decay", "sustain", "hold", "release"});
  Adsr a;
  Read(json, "attack", path, a.attack, 0.0f, 60.0f);
  Read(json, "decay", path, a.decay, 0.0f, 60.0f);
  Read(json, "sustain", path, a.sustain, 0.0f, 1.0f);
  Read(json, "hold", path, a.hold, 0.0f, 600.0f);
  Read(json, "release", path, a.release, 0.0f, 60.0f);
  return a;
}

// Steps of `beats` each: a note ("A2", chords "A2+E3", with ":0.6" for velocity), "x" for the layer's own pitch,
// "-" to hold what sounds, "." for a rest; "|" marks bars for the reader only. Repeats to fill `totalBeats`.
std::vector<NoteEvent> ReadPattern(const Json& json, const std::string& path, float tempo, float totalBeats) {
  Object(json, path, {"step", "notes"});
  // Tempo is 0 only when the recipe gives none, since ParseRecipe accepts nothing below 1.
  if (tempo <= 0.0f) Fail(path, "a pattern needs the recipe's \"tempo\"");
  float step = 0.5f;
  Read(json, "step", path, step, 1.0f / 64.0f, 64.0f);
  // A step of 0.5 beats at a tempo of 120 lasts 0.25 s.
  const float stepSeconds = step * 60.0f / tempo;
  struct Step {
    enum Kind { Play, Hold, Rest } kind = Play;
    std::vector<NoteEvent> chord;
  };
  std::vector<Step> steps;
  std::string text;
  if (const Json* n = json.Find("notes")) text = n->AsString();
  size_t pos = 0;
  while (pos < text.size()) {
    // The last token has no space after it; its end is then the end of the text.
    const size_t end = std::min(text.find(' ', pos), text.size());
    const std::string_view token(text.data() + pos, end - pos);
    pos = end + 1;
    // Two spaces in a row give an empty token. Bars take up no step.
    if (token.empty() || token == "|") continue;
    if (token == "-" || token == ".") {
      steps.push_back({token == "-" ? Step::Hold : Step::Rest, {}});
      continue;
    }
    Step play;
    size_t start = 0;
    // The `<=` lets a trailing plus yield one more, empty item, so "A2+" is refused as a bad note
    // and not read as "A2".
    while (start <= token.size()) {
      const size_t plus = std::min(token.find('+', start), token.size());
      std::string_view item = token.substr(start, plus - start);
      start = plus + 1;
      NoteEvent e;
      if (const size_t colon = item.find(':'); colon != std::string_view::npos) {
        // Copied because strtof needs a terminated string, which a view into the token is not.
        const std::string velocity(item.substr(colon + 1));
        char* end = nullptr;
        e.velocity = std::strtof(velocity.c_str(), &end);
        // The whole text must be a number: "0.6z" stops short of the end and is refused. The
        // velocity belongs to its own note, so "A2:0.6+E3" leaves E3 at the default.
        if (velocity.empty() || *end != '\0' || !(e.velocity >= 0.0f && e.velocity <= 4.0f))
          Fail(Member(path, "notes"), fmt::format("\"{}\" is not a velocity of 0..4", velocity));
        item = item.substr(0, colon);
      }
      // An "x" skips the lookup and leaves `freq` as NoteEvent sets it.
      if (item != "x" && (e.freq = NoteFrequency(item)) <= 0.0f)
        Fail(Member(path, "notes"), fmt::format("\"{}\" is not a note, x, - or .", item));
      play.chord.push_back(e);
    }
    steps.push_back(std::move(play));
  }
  if (steps.empty()) Fail(Member(path, "notes"), "the pattern is empty");
  const int stepCount = static_cast<int>(steps.size());
  // 16 beats in steps of 0.5 make 32 steps, so an 8-step pattern plays four times. A pattern that
  // does not fit evenly is cut off in its last pass; without beats it plays once.
  const int total = totalBeats > 0.0f ? std::max(1, RoundToInt(totalBeats / step)) : stepCount;
  std::vector<NoteEvent> notes;
  size_t sounding = 0;  // notes from this index on are the ones a "-" extends
  for (int i = 0; i < total; ++i) {
    const Step& s = steps[i % stepCount];
    if (s.kind == Step::Hold) {
      // Lengthens every note of the last chord: with steps of 0.25 s, "A2 - -" gives one note with
      // a gate of 0.75 s. At the start of a repeat it extends the chord that ended the pass
      // before.
      for (size_t n = sounding; n < notes.size(); ++n) notes[n].gate += stepSeconds;
      continue;
    }
    // Set for a rest too, whose chord is empty, so a "-" after a "." finds nothing to extend.
    sounding = notes.size();
    for (NoteEvent e : s.chord) {
      // Multiplied out from the step's index, not summed, so rounding does not build up over a
      // long pattern.
      e.start = static_cast<float>(i) * stepSeconds;
      e.gate = stepSeconds;
      notes.push_back(e);
    }
  }
  return notes;
}

// Reads one layer; what is left out keeps RecipeLayer's own value. `tempo` and `totalBeats` serve
// only the pattern.
RecipeLayer ReadLayer(const Json& json, const std::string& path, float tempo, float totalBeats) {
  Object(json, path,
         {"wave", "freq", "detune", "duty", "partials", "fm", "vibrato", "env", "drive", "filters", "gain", "pan",
          "wet", "start", "pattern"});
  RecipeLayer l;
  if (const Json* w = json.Find("wave")) l.wave = ReadWave(*w, Member(path, "wave"));
  if (const Json* f = json.Find("freq")) l.freq = ReadEnvelope(*f, Member(path, "freq"), true, 0, 0);
  Read(json, "detune", path, l.detune, -1200.0f, 1200.0f);
  Read(json, "duty", path, l.duty, 0.01f, 0.99f);
  if (const Json* p = json.Find("partials")) {
    for (size_t i = 0; i < p->Size(); ++i) {
      const std::string pp = fmt::format("{}[{}]", Member(path, "partials"), i);
      const Json& item = (*p)[i];
      if (!item.IsArray() || item.Size() != 2) Fail(pp, "expected [ratio, gain]");
      l.partials.push_back({Number(item[0], pp, 0.01f, 64.0f), Number(item[1], pp, 0.0f, 4.0f)});
    }
  }
  if (const Json* fm = json.Find("fm")) {
    const std::string fp = Member(path, "fm");
    Object(*fm, fp, {"ratio", "index"});
    Read(*fm, "ratio", fp, l.fmRatio, 0.0f, 64.0f);
    // Linear, unlike the frequency envelopes, because the index may be 0.
    if (const Json* i = fm->Find("index")) l.fmIndex = ReadEnvelope(*i, Member(fp, "index"), false, 0.0f, 100.0f);
  }
  if (const Json* v = json.Find("vibrato")) {
    const std::string vp = Member(path, "vibrato");
    Object(*v, vp, {"rate", "depth"});
    Read(*v, "rate", vp, l.vibratoRate, 0.0f, 50.0f);
    Read(*v, "depth", vp, l.vibratoDepth, 0.0f, 24.0f);
  }
  if (const Json* e = json.Find("env")) l.env = ReadAdsr(*e, Member(path, "env"));
  Read(json, "drive", path, l.drive, 0.0f, 100.0f);
  if (const Json* fs = json.Find("filters")) {
    for (size_t i = 0; i < fs->Size(); ++i)
      l.filters.push_back(ReadFilter((*fs)[i], fmt::format("{}[{}]", Member(path, "filters"), i)));
  }
  Read(json, "gain", path, l.gain, 0.0f, 16.0f);
  Read(json, "pan", path, l.pan, -1.0f, 1.0f);
  Read(json, "wet", path, l.wet, 0.0f, 1.0f);
  float start = 0.0f;
  Read(json, "start", path, start, 0.0f, 600.0f);
  if (const Json* p = json.Find("pattern")) {
    l.notes = ReadPattern(*p, Member(path, "pattern"), tempo, totalBeats);
    // Moves the whole pattern: with a start of 0.5 s and steps of 0.25 s, the third step falls at
    // 1 s. The number of steps is not reduced to make up for it.
    for (NoteEvent& n : l.notes) n.start += start;
  } else {
    // Without a pattern the layer is a single note.
    l.notes.push_back(NoteEvent{start, 0.0f, 0.0f, 1.0f});
  }
  return l;
}

}  // namespace

// On success fills `out` and leaves `error` alone; on a fault does the reverse, so a caller's
// recipe is never half overwritten.
bool ParseRecipe(const Json& json, SoundRecipe& out, std::string& error) {
  try {
    Object(json, "",
           {"channels", "length", "loop", "seed", "volume", "limit", "tempo", "beats", "delay", "reverb", "layers"});
    SoundRecipe r;
    float channels = 1.0f, seed = 1.0f;
    Read(json, "channels", "", channels, 1.0f, 2.0f);
    // The fraction is dropped: 1.5 becomes 1.
    r.channels = static_cast<int>(channels);
    Read(json, "length", "", r.length, 0.0f, 600.0f);
    if (const Json* loop = json.Find("loop"); loop && !loop->Get(r.loop)) Fail("loop", "expected true or false");
    Read(json, "seed", "", seed, 0.0f, 1e9f);
    // The upper bound of 1e9 fits in 32 bits, so the conversion cannot overflow.
    r.seed = static_cast<uint32_t>(seed);
    Read(json, "volume", "", r.volume, 0.0f, 0.98f);
    Read(json, "limit", "", r.limit, 0.0f, 24.0f);
    float tempo = 0.0f, beats = 0.0f;
    Read(json, "tempo", "", tempo, 1.0f, 400.0f);
    Read(json, "beats", "", beats, 0.0f, 4096.0f);
    if (beats > 0.0f) {
      if (tempo <= 0.0f) Fail("beats", "needs a \"tempo\"");
      // Replaces any "length" given: 16 beats at a tempo of 120 make 8 s.
      r.length = beats * 60.0f / tempo;
    }
    if (const Json* d = json.Find("delay")) {
      Object(*d, "delay", {"time", "feedback", "mix"});
      Read(*d, "time", "delay", r.delay.time, 0.0f, 4.0f);
      Read(*d, "feedback", "delay", r.delay.feedback, 0.0f, 0.95f);
      Read(*d, "mix", "delay", r.delay.mix, 0.0f, 1.0f);
    }
    if (const Json* v = json.Find("reverb")) {
      Object(*v, "reverb", {"decay", "damp", "mix"});
      Read(*v, "decay", "reverb", r.reverb.decay, 0.0f, 20.0f);
      Read(*v, "damp", "reverb", r.reverb.damp, 0.0f, 1.0f);
      Read(*v, "mix", "reverb", r.reverb.mix, 0.0f, 1.0f);
    }
    const Json* layers = json.Find("layers");
    // The one member a recipe cannot do without.
    if (!layers || !layers->IsArray() || layers->Size() == 0) Fail("layers", "expected a list of at least one layer");
    // Read after the tempo and beats, which the patterns need.
    for (size_t i = 0; i < layers->Size(); ++i)
      r.layers.push_back(ReadLayer((*layers)[i], fmt::format("layers[{}]", i), tempo, beats));
    // Checked once beats have been turned into a length, so either member satisfies it.
    if (r.loop && r.length <= 0.0f) Fail("loop", "a loop needs a \"length\" or \"beats\"");
    out = std::move(r);
    return true;
  } catch (const RecipeError& e) {
    // Any other exception, such as one for lack of memory, passes through to the caller.
    error = e.what();
    return false;
  }
}

}  // namespace dusk
