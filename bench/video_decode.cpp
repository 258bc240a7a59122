// Decoding the video tests' colour clip at 1280x720 (2 s at 30 frames a second) into a texture as the video
// player does (the decoder's worker, its frame queue, the RGBA conversion and the texture's pixels) against
// the plain baseline of FFmpeg decoding the same file and scaling each picture to RGBA into one buffer of its
// own. Neither decodes the sound track. Both sides are timed by the processor time of the whole process, the
// decoder's worker and FFmpeg's own decoding threads included: the work each side does, which a busy
// machine barely changes, where the wall-clock time of the worker's hand-over to the reader swings with
// how soon the scheduler runs each of them. The runs of the two take turns, and the printed ratio is player
// path time / baseline time, each the median of 25 repetitions: on a loaded machine the best run of
// either side is a matter of luck, the median of runs that share the load is not.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include "bench/RatioReporter.h"
#include "platform/render/materials/Texture.h"
#include "platform/video/decoding/VideoDecoder.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kRepetitions = 25;
// Runs of the clip in each repetition: a fixed count, so the benchmark takes a few seconds whatever the
// minimum time asked for.
constexpr int kRunsPerRepetition = 2;

constexpr int kHeight = 720;

double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Each iteration of `body` timed by the processor time the process spends on it.
template <class Body>
void TimeByProcessor(benchmark::State& state, Body&& body) {
    for (auto _ : state) {
        const double start = ProcessCpuSeconds();
        body();
        state.SetIterationTime(ProcessCpuSeconds() - start);
    }
}

std::filesystem::path ClipFile() {
    return std::filesystem::path(BRENLOCH_SOURCE_DIR) / "tests/platform/video/clips/Colours720.webm";
}

void BM_DecoderIntoTexture(benchmark::State& state) {
    engine::Texture texture("Clip", kWidth, kHeight);
    // Each run plays the clip again as a looping player does, with the pictures' storage of the run before,
    // from one repetition to the next too.
    static std::vector<std::vector<std::uint8_t>> storage;
    TimeByProcessor(state, [&] {
        engine::VideoDecoder decoder(ClipFile(), kWidth, kHeight, nullptr, std::move(storage));
        while (decoder.frames().WaitForFront())
            decoder.frames().Recycle(texture.ExchangePixels(decoder.frames().Pop().rgba));
        storage = decoder.Stop();
        benchmark::DoNotOptimize(texture.pixels().data());
    });
}
BENCHMARK(BM_DecoderIntoTexture)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(kRunsPerRepetition)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

// FFmpeg alone: open, decode every picture, scale it to RGBA.
void DecodeAndScale(std::vector<std::uint8_t>& rgba) {
    AVFormatContext* format = nullptr;
    avformat_open_input(&format, ClipFile().c_str(), nullptr, nullptr);
    avformat_find_stream_info(format, nullptr);
    const int stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    const AVCodec* codec = avcodec_find_decoder(format->streams[stream]->codecpar->codec_id);
    AVCodecContext* decoder = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(decoder, format->streams[stream]->codecpar);
    decoder->thread_count = 0;
    avcodec_open2(decoder, codec, nullptr);
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    SwsContext* scaler = nullptr;
    std::uint8_t* planes[1] = {rgba.data()};
    const int strides[1] = {kWidth * 4};
    const auto receive = [&] {
        while (avcodec_receive_frame(decoder, frame) == 0) {
            scaler = sws_getCachedContext(scaler, frame->width, frame->height,
                                          static_cast<AVPixelFormat>(frame->format), kWidth, kHeight,
                                          AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
            sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, planes, strides);
            av_frame_unref(frame);
        }
    };
    while (av_read_frame(format, packet) == 0) {
        if (packet->stream_index == stream) {
            avcodec_send_packet(decoder, packet);
            receive();
        }
        av_packet_unref(packet);
    }
    avcodec_send_packet(decoder, nullptr);
    receive();
    sws_freeContext(scaler);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&decoder);
    avformat_close_input(&format);
}

void BM_FfmpegDecodeAndScale(benchmark::State& state) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kWidth) * kHeight * 4);
    TimeByProcessor(state, [&] {
        DecodeAndScale(rgba);
        benchmark::DoNotOptimize(rgba.data());
    });
}
BENCHMARK(BM_FfmpegDecodeAndScale)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(kRunsPerRepetition)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    // The two sides take turns, so that a stretch of load on the machine falls on both.
    std::vector<char*> arguments(argv, argv + argc);
    char interleaved[] = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleaved);
    int count = static_cast<int>(arguments.size());
    return brenloch::bench::RunAndPrintRatio(
        count, arguments.data(), "BM_DecoderIntoTexture/iterations:2/repeats:25/manual_time_median",
        "BM_FfmpegDecodeAndScale/iterations:2/repeats:25/manual_time_median",
        "video decoding: player path / FFmpeg decode and scale = %.2f (goal <= 1.1)\n");
}
