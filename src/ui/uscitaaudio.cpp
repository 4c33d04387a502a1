// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/uscitaaudio.h"

#include <pulse/pulseaudio.h>

#include <sys/eventfd.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <mutex>
#include <optional>

// How it plays. One stream for the whole run, kept open: a new clip empties what the server
// still holds of the last one and is written in its place, so nothing is opened or closed
// between clips, and the clip that follows starts where the last one stops. A clip is written
// whole (long ones a second ahead of the server), and the stream is paused a while after it ends,
// so an idle program keeps no sound device awake. When the server goes away the stream and the
// connection are dropped, and the next clip connects afresh.
//
// The user interface never waits for the server: it leaves the latest request in a slot and
// wakes the stream's thread through an eventfd. Everything that talks to libpulse runs on that
// thread, inside its main loop.

namespace {

using Orologio = std::chrono::steady_clock;

// A clip still waiting for the server after this long is dropped.
constexpr auto kAttesaMassima = std::chrono::milliseconds(400);
// The server keeps this much of a clip ahead of what is heard: a new clip replaces it at once.
constexpr pa_usec_t kLatenza = 40 * PA_USEC_PER_MSEC;
// The stream is paused this long after its clip has been heard to the end.
constexpr pa_usec_t kPausaDopo = 1500 * PA_USEC_PER_MSEC;
// How much of a clip is written ahead of the server: the program's clips go in whole.
constexpr double kSecondiAvanti = 1.0;

pa_sample_spec FormatoDi(const ClipAudio& clip) {
    pa_sample_spec f{};
    switch (clip.campione) {
        case ClipAudio::Campione::U8: f.format = PA_SAMPLE_U8; break;
        case ClipAudio::Campione::S16: f.format = PA_SAMPLE_S16LE; break;
        case ClipAudio::Campione::S24: f.format = PA_SAMPLE_S24LE; break;
        case ClipAudio::Campione::S32: f.format = PA_SAMPLE_S32LE; break;
        case ClipAudio::Campione::F32: f.format = PA_SAMPLE_FLOAT32LE; break;
    }
    f.rate = static_cast<uint32_t>(clip.frequenza);
    f.channels = static_cast<uint8_t>(clip.canali);
    return f;
}

void Rilascia(pa_operation* o) {
    if (o) pa_operation_unref(o);
}

}  // namespace

struct UscitaAudio::Stato {
    struct Richiesta {
        std::shared_ptr<const ClipAudio> clip;  // nothing: silence
        Orologio::time_point quando;
        bool suona = true;  // false: only get the stream ready for such clips
    };

    QByteArray nome, id;
    pa_threaded_mainloop* ciclo = nullptr;
    pa_mainloop_api* api = nullptr;
    int sveglia = -1;  // eventfd: a request is waiting
    pa_io_event* eventoSveglia = nullptr;

    std::mutex mutex;
    std::optional<Richiesta> nuova;  // under mutex: the latest request, not yet taken

    // The rest belongs to the stream's thread.
    pa_context* contesto = nullptr;
    pa_stream* flusso = nullptr;
    pa_sample_spec formatoFlusso{};
    std::optional<Richiesta> inAttesa;  // for the connection or the stream
    std::shared_ptr<const ClipAudio> corrente;
    qsizetype scritti = 0;  // bytes of corrente handed to the server
    bool inPausa = false;
    pa_time_event* pausa = nullptr;
    bool avvisato = false;  // the one line on stderr

    void richiedi(Richiesta r);
    static void Svegliato(pa_mainloop_api*, pa_io_event*, int, pa_io_event_flags_t, void* dati);
    void gestisci(Richiesta r);

    void connetti();
    void chiudiTutto();
    void apriFlusso(const pa_sample_spec& formato);
    void chiudiFlusso();
    void avvia(std::shared_ptr<const ClipAudio> clip);
    void scrivi(size_t massimo, pa_seek_mode_t modo);
    void avvisa(const char* motivo);

    static void StatoContesto(pa_context* c, void* dati);
    static void StatoFlusso(pa_stream* s, void* dati);
    static void DatiChiesti(pa_stream* s, size_t byte, void* dati);
    static void Pausa(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* dati);
    static void ChiudiDopo(pa_mainloop_api*, void* dati);
};

UscitaAudio::UscitaAudio(const QByteArray& nomeApplicazione, const QByteArray& idApplicazione)
    : s_(std::make_unique<Stato>()) {
    s_->nome = nomeApplicazione;
    s_->id = idApplicazione;
    s_->ciclo = pa_threaded_mainloop_new();
    s_->sveglia = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (s_->ciclo && s_->sveglia >= 0) {
        s_->api = pa_threaded_mainloop_get_api(s_->ciclo);
        pa_threaded_mainloop_set_name(s_->ciclo, "abaco-suoni");
        // Made before the thread runs, so no lock is needed yet.
        s_->eventoSveglia = s_->api->io_new(s_->api, s_->sveglia, PA_IO_EVENT_INPUT, &Stato::Svegliato, s_.get());
        if (pa_threaded_mainloop_start(s_->ciclo) == 0) return;
    }
    s_->avvisa("il suono non ha potuto avviarsi");
    if (s_->ciclo) {
        if (s_->eventoSveglia) s_->api->io_free(s_->eventoSveglia);
        pa_threaded_mainloop_free(s_->ciclo);
        s_->ciclo = nullptr;
    }
}

UscitaAudio::~UscitaAudio() {
    if (s_->ciclo) {
        pa_threaded_mainloop_lock(s_->ciclo);
        s_->chiudiTutto();
        s_->api->io_free(s_->eventoSveglia);
        pa_threaded_mainloop_unlock(s_->ciclo);
        pa_threaded_mainloop_stop(s_->ciclo);
        pa_threaded_mainloop_free(s_->ciclo);
    }
    if (s_->sveglia >= 0) close(s_->sveglia);
}

void UscitaAudio::suona(std::shared_ptr<const ClipAudio> clip) {
    s_->richiedi({std::move(clip), Orologio::now(), true});
}

void UscitaAudio::prepara(std::shared_ptr<const ClipAudio> clip) {
    s_->richiedi({std::move(clip), Orologio::now(), false});
}

void UscitaAudio::Stato::richiedi(Richiesta r) {
    if (!ciclo) return;
    {
        const std::lock_guard<std::mutex> blocco(mutex);
        // Getting ready never displaces a clip still to be played.
        if (!r.suona && nuova && nuova->suona) return;
        nuova = std::move(r);
    }
    const uint64_t uno = 1;
    // Never blocks: the counter only overflows after 2^64 - 1 wake-ups nobody read.
    [[maybe_unused]] const ssize_t n = write(sveglia, &uno, sizeof uno);
}

void UscitaAudio::Stato::Svegliato(pa_mainloop_api*, pa_io_event*, int, pa_io_event_flags_t, void* dati) {
    auto* s = static_cast<Stato*>(dati);
    uint64_t contatore = 0;
    [[maybe_unused]] const ssize_t n = read(s->sveglia, &contatore, sizeof contatore);
    std::optional<Richiesta> r;
    {
        const std::lock_guard<std::mutex> blocco(s->mutex);
        r.swap(s->nuova);
    }
    if (r) s->gestisci(std::move(*r));
}

void UscitaAudio::Stato::gestisci(Richiesta r) {
    if (!r.clip) {
        // Silence: what plays stops, what waits is dropped.
        inAttesa.reset();
        corrente.reset();
        if (flusso && pa_stream_get_state(flusso) == PA_STREAM_READY)
            Rilascia(pa_stream_flush(flusso, nullptr, nullptr));
        return;
    }
    const pa_sample_spec formato = FormatoDi(*r.clip);
    if (flusso && !pa_sample_spec_equal(&formato, &formatoFlusso)) chiudiFlusso();
    if (flusso && pa_stream_get_state(flusso) == PA_STREAM_READY) {
        if (r.suona) avvia(std::move(r.clip));
        return;
    }
    if (r.suona || !inAttesa) inAttesa = std::move(r);
    if (!contesto) {
        connetti();
    } else if (pa_context_get_state(contesto) == PA_CONTEXT_READY && !flusso) {
        apriFlusso(FormatoDi(*inAttesa->clip));
    }
    // Otherwise the connection or the stream is on its way, and takes the request when ready.
}

void UscitaAudio::Stato::connetti() {
    pa_proplist* p = pa_proplist_new();
    pa_proplist_sets(p, PA_PROP_APPLICATION_NAME, nome.constData());
    if (!id.isEmpty()) {
        pa_proplist_sets(p, PA_PROP_APPLICATION_ID, id.constData());
        pa_proplist_sets(p, PA_PROP_APPLICATION_ICON_NAME, id.constData());
    }
    contesto = pa_context_new_with_proplist(api, nome.constData(), p);
    pa_proplist_free(p);
    if (!contesto) {
        avvisa("libpulse non ha potuto creare una connessione");
        inAttesa.reset();
        return;
    }
    pa_context_set_state_callback(contesto, &StatoContesto, this);
    // The program never starts a sound server of its own: the desktop runs one, or there is none.
    if (pa_context_connect(contesto, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        avvisa(pa_strerror(pa_context_errno(contesto)));
        chiudiTutto();
    }
}

void UscitaAudio::Stato::StatoContesto(pa_context* c, void* dati) {
    auto* s = static_cast<Stato*>(dati);
    if (c != s->contesto) return;
    switch (pa_context_get_state(c)) {
        case PA_CONTEXT_READY:
            if (s->inAttesa && !s->flusso) s->apriFlusso(FormatoDi(*s->inAttesa->clip));
            break;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
            s->avvisa(pa_strerror(pa_context_errno(c)));
            // Not from inside the context's own callback: right after it.
            pa_mainloop_api_once(s->api, &ChiudiDopo, s);
            break;
        default: break;
    }
}

void UscitaAudio::Stato::ChiudiDopo(pa_mainloop_api*, void* dati) {
    auto* s = static_cast<Stato*>(dati);
    if (s->contesto) {
        const pa_context_state_t c = pa_context_get_state(s->contesto);
        if (c == PA_CONTEXT_FAILED || c == PA_CONTEXT_TERMINATED) {
            s->chiudiTutto();
            return;
        }
    }
    if (s->flusso) {
        const pa_stream_state_t f = pa_stream_get_state(s->flusso);
        if (f == PA_STREAM_FAILED || f == PA_STREAM_TERMINATED) s->chiudiFlusso();
    }
}

void UscitaAudio::Stato::chiudiTutto() {
    chiudiFlusso();
    inAttesa.reset();
    if (contesto) {
        pa_context_set_state_callback(contesto, nullptr, nullptr);
        pa_context_disconnect(contesto);
        pa_context_unref(contesto);
        contesto = nullptr;
    }
}

void UscitaAudio::Stato::apriFlusso(const pa_sample_spec& formato) {
    pa_channel_map canali;
    if (!pa_channel_map_init_extend(&canali, formato.channels, PA_CHANNEL_MAP_WAVEEX)) return;
    pa_proplist* p = pa_proplist_new();
    pa_proplist_sets(p, PA_PROP_MEDIA_NAME, "Suoni degli esercizi");
    flusso = pa_stream_new_with_proplist(contesto, "Suoni degli esercizi", &formato, &canali, p);
    pa_proplist_free(p);
    if (!flusso) {
        inAttesa.reset();
        return;
    }
    formatoFlusso = formato;
    inPausa = false;
    pa_stream_set_state_callback(flusso, &StatoFlusso, this);
    pa_stream_set_write_callback(flusso, &DatiChiesti, this);
    pa_buffer_attr b;
    b.maxlength = static_cast<uint32_t>(-1);
    b.tlength = static_cast<uint32_t>(pa_usec_to_bytes(kLatenza, &formato));
    // Playback starts with the first frame written: a clip shorter than the buffer plays too.
    b.prebuf = static_cast<uint32_t>(pa_frame_size(&formato));
    b.minreq = static_cast<uint32_t>(-1);
    b.fragsize = static_cast<uint32_t>(-1);
    // Paused until the first clip, so an open stream alone keeps no device awake.
    const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_START_CORKED);
    inPausa = true;
    if (pa_stream_connect_playback(flusso, nullptr, &b, flags, nullptr, nullptr) < 0) chiudiFlusso();
}

void UscitaAudio::Stato::chiudiFlusso() {
    if (pausa) {
        api->time_free(pausa);
        pausa = nullptr;
    }
    corrente.reset();
    if (!flusso) return;
    pa_stream_set_state_callback(flusso, nullptr, nullptr);
    pa_stream_set_write_callback(flusso, nullptr, nullptr);
    if (pa_stream_get_state(flusso) == PA_STREAM_READY || pa_stream_get_state(flusso) == PA_STREAM_CREATING)
        pa_stream_disconnect(flusso);
    pa_stream_unref(flusso);
    flusso = nullptr;
}

void UscitaAudio::Stato::StatoFlusso(pa_stream* f, void* dati) {
    auto* s = static_cast<Stato*>(dati);
    if (f != s->flusso) return;
    switch (pa_stream_get_state(f)) {
        case PA_STREAM_READY:
            if (s->inAttesa) {
                Richiesta r = std::move(*s->inAttesa);
                s->inAttesa.reset();
                if (r.suona && Orologio::now() - r.quando <= kAttesaMassima) s->avvia(std::move(r.clip));
            }
            break;
        case PA_STREAM_FAILED:
        case PA_STREAM_TERMINATED: pa_mainloop_api_once(s->api, &ChiudiDopo, s); break;
        default: break;
    }
}

void UscitaAudio::Stato::avvia(std::shared_ptr<const ClipAudio> clip) {
    corrente = std::move(clip);
    scritti = 0;
    // What the server still holds of the last clip goes, and this one is written where it was.
    Rilascia(pa_stream_flush(flusso, nullptr, nullptr));
    const auto avanti = static_cast<size_t>(kSecondiAvanti * corrente->frequenza) * corrente->byteFrame();
    scrivi(avanti, PA_SEEK_RELATIVE_ON_READ);
    if (!flusso) return;
    if (inPausa) {
        Rilascia(pa_stream_cork(flusso, 0, nullptr, nullptr));
        inPausa = false;
    }
    const pa_usec_t fine =
        pa_rtclock_now() + static_cast<pa_usec_t>(corrente->secondi() * PA_USEC_PER_SEC) + kPausaDopo;
    if (pausa)
        pa_context_rttime_restart(contesto, pausa, fine);
    else
        pausa = pa_context_rttime_new(contesto, fine, &Pausa, this);
}

void UscitaAudio::Stato::scrivi(size_t massimo, pa_seek_mode_t modo) {
    if (!corrente || scritti >= corrente->dati.size()) return;
    const size_t quanti = std::min(massimo, static_cast<size_t>(corrente->dati.size() - scritti));
    if (quanti == 0) return;
    // libpulse copies the bytes: the clip stays as it is.
    if (pa_stream_write(flusso, corrente->dati.constData() + scritti, quanti, nullptr, 0, modo) < 0) {
        // A stream that takes no more is reopened with the next clip.
        chiudiFlusso();
        return;
    }
    scritti += static_cast<qsizetype>(quanti);
    // The whole clip is written: drained, so a server that plays in blocks (PipeWire) plays its
    // last part too, shorter than a block, instead of keeping it for data that never comes.
    if (scritti == corrente->dati.size()) Rilascia(pa_stream_drain(flusso, nullptr, nullptr));
}

void UscitaAudio::Stato::DatiChiesti(pa_stream* f, size_t byte, void* dati) {
    auto* s = static_cast<Stato*>(dati);
    if (f == s->flusso) s->scrivi(byte, PA_SEEK_RELATIVE);
}

void UscitaAudio::Stato::Pausa(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* dati) {
    auto* s = static_cast<Stato*>(dati);
    if (!s->flusso || s->inPausa || pa_stream_get_state(s->flusso) != PA_STREAM_READY) return;
    s->corrente.reset();
    Rilascia(pa_stream_cork(s->flusso, 1, nullptr, nullptr));
    s->inPausa = true;
}

void UscitaAudio::Stato::avvisa(const char* motivo) {
    if (avvisato) return;
    avvisato = true;
    std::fprintf(stderr, "abaco: nessun server del suono raggiungibile (%s): gli esercizi vanno avanti senza suoni.\n",
                 motivo);
    std::fflush(stderr);
}
