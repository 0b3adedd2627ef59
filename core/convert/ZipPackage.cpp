/*
 * Reads a zip archive from an open descriptor through libzip and writes a changed copy to an
 * unnamed temporary file. libzip does its input and output through callbacks: Source serves the
 * original bytes and takes the new archive, and CompressedData serves an entry deflated in
 * advance. Replacing an entry only registers its new data; the work happens when
 * writeToTemporaryFile() closes the archive, which pulls the data from those callbacks. Source and
 * the replacement buffers therefore have to outlive the libzip archive. After a successful write
 * the archive is gone and the package can no longer be read or changed.
 */
#include "core/convert/ZipPackage.h"

#include <QDir>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>
#include <zlib.h>

#include "core/convert/InvalidDocument.h"
#include "core/system/AtomicFile.h"
#include "core/system/UserError.h"

namespace glyphwell {
namespace {

constexpr zip_uint64_t kMostExpandedBytes = zip_uint64_t(1) << 30;
constexpr zip_uint64_t kExpansionLimit = 100;
// An entry this small cannot hurt however well it compresses (a few hundred zeros do).
constexpr zip_uint64_t kSmallEntry = 1 << 20;
constexpr zip_uint64_t kReadPiece = 1 << 16;
// zlib's own default level, as word processors write; a part larger than a megabyte is
// deflated at a faster level, three times as fast for a fifth more bytes (a 6 MB document.xml:
// 150 ms against 50 ms).
constexpr int kDeflateLevel = Z_DEFAULT_COMPRESSION;
constexpr int kLargePartDeflateLevel = 3;
// The comparison is strict: a part of exactly 1 MiB still gets the default level.
constexpr qsizetype kLargePart = 1 << 20;

// An unnamed file in the temporary folder: nothing of it stays behind if the program is killed.
int unnamedTemporaryFile()
{
    const std::string folder = QFile::encodeName(QDir::tempPath()).toStdString();
    FileDescriptor file = openScratchFile(folder);
    if (!file.isOpen())
        throw UserError("Cannot create a temporary file in " + folder);
    // The caller now owns the descriptor and has to close it.
    return file.release();
}

// Answers libzip's ZIP_SOURCE_STAT with what is known of a source's data.
zip_int64_t statReply(void* data, zip_uint64_t length, zip_error_t* error, const zip_stat_t& known)
{
    // Gives null, with the error set, when libzip's buffer is too small for the structure.
    zip_stat_t* status = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, length, error);
    if (!status)
        return -1;
    *status = known;
    // libzip expects the number of bytes filled in as the answer to this command, not zero.
    return sizeof(zip_stat_t);
}

// Deflates bytes with zlib (raw deflate, as zip stores it); empty on failure.
QByteArray deflated(const QByteArray& bytes, int level)
{
    // The zeroed structure matters: deflateInit2 reads the allocator fields, and null there
    // selects zlib's own.
    z_stream stream{};
    // Negative window bits leave out zlib's header and checksum; the zip entry carries its own
    // CRC.
    if (deflateInit2(&stream, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    // deflateBound gives the worst case for this stream, so one call with Z_FINISH has room to
    // complete and anything but Z_STREAM_END is a failure.
    QByteArray out(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(bytes.size()))),
                   '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(static_cast<qsizetype>(stream.total_out));
    deflateEnd(&stream);
    // Even empty input deflates to a few bytes, so an empty result cannot be mistaken for a
    // success.
    return result == Z_STREAM_END ? out : QByteArray();
}

// An entry's new data, deflated here (libzip would take its slowest level, and keeps no other
// for an entry whose method stays as it was), handed to libzip as data already compressed,
// which it stores as it is.
struct CompressedData
{
    QByteArray compressed;
    // The size and the CRC describe the expanded bytes, while position counts within the
    // compressed ones.
    zip_uint64_t size = 0;
    zip_uint32_t crc = 0;
    time_t mtime = 0;
    zip_uint64_t position = 0;
    zip_error_t error{};

    zip_int64_t handle(void* data, zip_uint64_t length, zip_source_cmd_t command)
    {
        switch (command) {
        case ZIP_SOURCE_OPEN:
            // Starting over on each open lets libzip read the data more than once.
            position = 0;
            return 0;
        case ZIP_SOURCE_READ: {
            const zip_uint64_t left = static_cast<zip_uint64_t>(compressed.size()) - position;
            // Once everything has been handed out the count is 0, which libzip takes as the end of
            // the data.
            const zip_uint64_t count = std::min(left, length);
            std::memcpy(data, compressed.constData() + position, count);
            position += count;
            return static_cast<zip_int64_t>(count);
        }
        case ZIP_SOURCE_CLOSE:
            return 0;
        case ZIP_SOURCE_STAT: {
            zip_stat_t known;
            zip_stat_init(&known);
            known.size = size;
            known.comp_size = static_cast<zip_uint64_t>(compressed.size());
            known.comp_method = ZIP_CM_DEFLATE;
            known.crc = crc;
            known.mtime = mtime;
            // libzip looks only at fields flagged as valid. The method and the compressed size
            // tell it that the data is already deflated.
            known.valid |= ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD |
                           ZIP_STAT_CRC | ZIP_STAT_MTIME;
            return statReply(data, length, &error, known);
        }
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&error, data, length);
        case ZIP_SOURCE_FREE:
            // libzip sends this when it drops the source, and the object, made with new in
            // replace(), ends its own life here. No member may be touched after the delete.
            zip_error_fini(&error);
            delete this;
            return 0;
        case ZIP_SOURCE_SUPPORTS:
            // Covers opening, reading, closing, stat, error and free, but no seeking, so no seek
            // command is handled.
            return ZIP_SOURCE_SUPPORTS_READABLE;
        default:
            zip_error_set(&error, ZIP_ER_OPNOTSUPP, 0);
            return -1;
        }
    }

    static zip_int64_t callback(void* state, void* data, zip_uint64_t length,
                                zip_source_cmd_t command)
    {
        return static_cast<CompressedData*>(state)->handle(data, length, command);
    }
};

} // namespace

// libzip's view of the package: the original archive to read from and, while the package is
// written, a temporary file to write the new one into.
struct ZipPackage::Source
{
    // The input descriptor is borrowed: the destructor closes only the output, and the caller must
    // keep the input open while the package is in use.
    int input = -1;
    zip_uint64_t inputSize = 0;
    zip_uint64_t readPosition = 0;
    // Stays -1 until writing begins, and becomes -1 again when writeToTemporaryFile() hands the
    // file over.
    int output = -1;
    zip_uint64_t writePosition = 0;
    zip_uint64_t outputSize = 0;
    zip_error_t error{};

    Source() { zip_error_init(&error); }
    ~Source()
    {
        zip_error_fini(&error);
        if (output >= 0)
            ::close(output);
    }

    zip_int64_t fault(int zipError)
    {
        // errno goes along with the zip error so that the message can name the system's reason. It
        // has to be read before another system call changes it.
        zip_error_set(&error, zipError, errno);
        return -1;
    }

    zip_int64_t readInput(void* data, zip_uint64_t length)
    {
        zip_uint64_t done = 0;
        while (done < length && readPosition < inputSize) {
            // pread takes its position from readPosition and leaves the descriptor's own offset
            // alone. It may return less than asked, hence the loop.
            const ssize_t got = ::pread(input, static_cast<char*>(data) + done, length - done,
                                        static_cast<off_t>(readPosition));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                return fault(ZIP_ER_READ);
            // The file is now shorter than when it was measured; what was read so far is returned
            // as a short read.
            if (got == 0)
                break;
            done += static_cast<zip_uint64_t>(got);
            readPosition += static_cast<zip_uint64_t>(got);
        }
        return static_cast<zip_int64_t>(done);
    }

    zip_int64_t writeOutput(const void* data, zip_uint64_t length)
    {
        zip_uint64_t done = 0;
        while (done < length) {
            const ssize_t put = ::pwrite(output, static_cast<const char*>(data) + done,
                                         length - done, static_cast<off_t>(writePosition));
            if (put < 0 && errno == EINTR)
                continue;
            // Unlike a read, a write has no valid short end, so writing nothing counts as a
            // failure.
            if (put <= 0)
                return fault(ZIP_ER_WRITE);
            done += static_cast<zip_uint64_t>(put);
            writePosition += static_cast<zip_uint64_t>(put);
        }
        // libzip may go back to fill in an earlier header, which must not shrink the size: after
        // 100 bytes, a seek to 30 and a write of 10, the position is 40 and the size still 100.
        outputSize = std::max(outputSize, writePosition);
        return static_cast<zip_int64_t>(done);
    }

    // Shared by reading and writing, each with its own position and size. libzip works out the
    // target from the start, the current position or the end, and refuses one outside 0 to size;
    // the position then stays as it was.
    zip_int64_t seek(zip_uint64_t& position, zip_uint64_t size, void* data, zip_uint64_t length)
    {
        const zip_int64_t offset =
            zip_source_seek_compute_offset(position, size, data, length, &error);
        if (offset < 0)
            return -1;
        position = static_cast<zip_uint64_t>(offset);
        return 0;
    }

    zip_int64_t handle(void* data, zip_uint64_t length, zip_source_cmd_t command)
    {
        switch (command) {
        case ZIP_SOURCE_OPEN:
            readPosition = 0;
            return 0;
        case ZIP_SOURCE_READ:
            return readInput(data, length);
        case ZIP_SOURCE_CLOSE:
            return 0;
        case ZIP_SOURCE_STAT: {
            zip_stat_t known;
            zip_stat_init(&known);
            known.size = inputSize;
            known.valid |= ZIP_STAT_SIZE;
            return statReply(data, length, &error, known);
        }
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&error, data, length);
        case ZIP_SOURCE_FREE:
            // Nothing is freed here, unlike in CompressedData: ZipPackage owns this object through
            // source_.
            return 0;
        case ZIP_SOURCE_SEEK:
            return seek(readPosition, inputSize, data, length);
        case ZIP_SOURCE_TELL:
            return static_cast<zip_int64_t>(readPosition);
        case ZIP_SOURCE_BEGIN_WRITE:
            // A file left from an earlier attempt is used again; the truncation below empties it.
            if (output < 0)
                output = unnamedTemporaryFile();
            writePosition = outputSize = 0;
            return ::ftruncate(output, 0) == 0 ? 0 : fault(ZIP_ER_WRITE);
        case ZIP_SOURCE_WRITE:
            return writeOutput(data, length);
        case ZIP_SOURCE_SEEK_WRITE:
            return seek(writePosition, outputSize, data, length);
        case ZIP_SOURCE_TELL_WRITE:
            return static_cast<zip_int64_t>(writePosition);
        // The new bytes are already in the temporary file and the original is never written to, so
        // there is nothing to move, undo or delete.
        case ZIP_SOURCE_COMMIT_WRITE:
        case ZIP_SOURCE_ROLLBACK_WRITE:
        case ZIP_SOURCE_REMOVE:
            return 0;
        case ZIP_SOURCE_SUPPORTS:
            // This set includes seeking and telling on both the read and the write side, which is
            // why all those commands are handled above.
            return ZIP_SOURCE_SUPPORTS_WRITABLE;
        default:
            zip_error_set(&error, ZIP_ER_OPNOTSUPP, 0);
            return -1;
        }
    }
};

namespace {

// The plain function that libzip can call; its state pointer is the Source given at creation.
zip_int64_t sourceCallback(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command)
{
    return static_cast<ZipPackage::Source*>(state)->handle(data, length, command);
}

std::string zipErrorText(zip_error_t* error)
{
    // The text belongs to the error object, so it is copied here, before a caller finishes that
    // object. The first letter is lowered because the text follows a colon or stands inside a
    // longer message.
    std::string text = zip_error_strerror(error);
    if (!text.empty())
        text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

// Judges by the sizes the archive states and expands nothing; read() later holds each entry to its
// stated size.
void checkExpansion(zip_t* archive)
{
    zip_uint64_t total = 0;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t status;
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(index), 0, &status) != 0)
            throw InvalidDocument("an entry of the zip cannot be read");
        total += status.size;
        if (total > kMostExpandedBytes)
            throw InvalidDocument("its entries would expand past 1 GiB");
        // Dividing the size avoids an overflow that multiplying the stored size could cause. The
        // quotient is rounded down: with 20,000 stored bytes, 2,000,099 expanded bytes give 20,000
        // and pass, 2,000,100 give 20,001 and are refused.
        if (status.size > kSmallEntry && status.size / kExpansionLimit > status.comp_size)
            throw InvalidDocument("the entry " + std::string(status.name) +
                                  " would expand to more than 100 times its stored size");
    }
}

} // namespace

ZipPackage::ZipPackage(int inputDescriptor) : source_(std::make_unique<Source>())
{
    struct stat status
    {
    };
    if (::fstat(inputDescriptor, &status) != 0)
        throw InvalidDocument("it cannot be read");
    source_->input = inputDescriptor;
    // The size is taken once; later reads and seeks are bounded by it.
    source_->inputSize = static_cast<zip_uint64_t>(status.st_size);
    zip_error_t error;
    zip_error_init(&error);
    // libzip keeps this pointer for as long as the archive is open, so the Source lives on the
    // heap at a fixed address.
    zip_source_t* source = zip_source_function_create(sourceCallback, source_.get(), &error);
    if (!source) {
        zip_error_fini(&error);
        throw UserError("Out of memory");
    }
    // ZIP_CHECKCONS has libzip compare the central directory with the entries' own headers and
    // refuse an archive where they disagree. On success the archive owns the source; on failure it
    // is still ours to free.
    archive_ = zip_open_from_source(source, ZIP_CHECKCONS, &error);
    if (!archive_) {
        zip_source_free(source);
        const std::string reason = zipErrorText(&error);
        zip_error_fini(&error);
        throw InvalidDocument(reason);
    }
    zip_error_fini(&error);
    // The destructor does not run for an object whose constructor throws, so the archive has to be
    // discarded here, while source_ still exists.
    try {
        checkExpansion(archive_);
    } catch (...) {
        zip_discard(archive_);
        throw;
    }
}

ZipPackage::~ZipPackage()
{
    // Discarding drops pending replacements without writing. It runs before the members are
    // destroyed, so the Source and the buffers libzip points to are still there.
    if (archive_)
        zip_discard(archive_);
}

void ZipPackage::fail(const char* what) const
{
    // Reports the archive's latest error, so the call belongs right after the libzip call that
    // failed.
    throw InvalidDocument(std::string(what) + ": " + zipErrorText(zip_get_error(archive_)));
}

std::int64_t ZipPackage::entryCount() const
{
    return zip_get_num_entries(archive_, 0);
}

QString ZipPackage::entryName(std::int64_t index) const
{
    // With no flags libzip gives the name as UTF-8, converting it if it was stored otherwise. An
    // index out of range gives an empty string.
    const char* name = zip_get_name(archive_, static_cast<zip_uint64_t>(index), 0);
    return name ? QString::fromUtf8(name) : QString();
}

std::optional<std::int64_t> ZipPackage::find(const QString& name) const
{
    const zip_int64_t index = zip_name_locate(archive_, name.toUtf8().constData(), ZIP_FL_NOCASE);
    // Any negative answer counts as not found, whatever its reason.
    if (index < 0)
        return std::nullopt;
    return index;
}

QByteArray ZipPackage::read(std::int64_t index) const
{
    zip_stat_t status;
    if (zip_stat_index(archive_, static_cast<zip_uint64_t>(index), 0, &status) != 0)
        fail("an entry cannot be read");
    zip_file_t* file = zip_fopen_index(archive_, static_cast<zip_uint64_t>(index), 0);
    if (!file)
        fail("an entry cannot be opened");
    // The size the entry claims is all that is read: an entry that expands to more is damaged
    // or hostile, and is not followed.
    QByteArray bytes;
    // The cap keeps the reservation at 1 GiB or less whatever size the entry states.
    bytes.reserve(static_cast<qsizetype>(std::min(status.size, kMostExpandedBytes)));
    char piece[kReadPiece];
    for (;;) {
        const zip_int64_t got = zip_fread(file, piece, sizeof piece);
        if (got < 0) {
            // The message has to be taken before zip_fclose, which frees the error along with the
            // file.
            const std::string reason = zipErrorText(zip_file_get_error(file));
            zip_fclose(file);
            throw InvalidDocument("the entry " + std::string(status.name) +
                                  " is damaged: " + reason);
        }
        if (got == 0)
            break;
        // Checked before the piece is appended, so the result never holds more than the stated
        // size.
        if (static_cast<zip_uint64_t>(bytes.size() + got) > status.size) {
            zip_fclose(file);
            throw InvalidDocument("the entry " + std::string(status.name) +
                                  " is longer than it claims");
        }
        bytes.append(piece, static_cast<qsizetype>(got));
    }
    zip_fclose(file);
    return bytes;
}

void ZipPackage::replace(std::int64_t index, const QByteArray& bytes)
{
    // The old method and time are taken before the replacement, since both are given back to the
    // entry below.
    zip_stat_t status;
    if (zip_stat_index(archive_, static_cast<zip_uint64_t>(index), 0, &status) != 0)
        fail("an entry cannot be read");
    zip_source_t* source = nullptr;
    if (status.comp_method == ZIP_CM_DEFLATE) {
        auto* data = new CompressedData;
        data->compressed =
            deflated(bytes, bytes.size() > kLargePart ? kLargePartDeflateLevel : kDeflateLevel);
        data->size = static_cast<zip_uint64_t>(bytes.size());
        // A zip entry's CRC covers the expanded bytes, so it is computed from the input, not from
        // the deflated data.
        data->crc = static_cast<zip_uint32_t>(crc32(
            0, reinterpret_cast<const Bytef*>(bytes.constData()), static_cast<uInt>(bytes.size())));
        data->mtime = status.mtime;
        zip_error_init(&data->error);
        source = data->compressed.isEmpty() && !bytes.isEmpty()
                     ? nullptr
                     : zip_source_function(archive_, CompressedData::callback, data);
        // No source took the object over, so its own free command will never come.
        if (!source)
            delete data;
    } else {
        // libzip only points to these bytes until the archive is written or discarded; the final 0
        // says it must not free them. A list keeps its elements where they are as more are added,
        // so earlier pointers stay valid.
        replacements_.push_back(bytes);
        const QByteArray& kept = replacements_.back();
        source = zip_source_buffer(archive_, kept.constData(),
                                   static_cast<zip_uint64_t>(kept.size()), 0);
    }
    if (!source)
        fail("an entry cannot be replaced");
    const auto entry = static_cast<zip_uint64_t>(index);
    // On success the archive owns the source, and the failures further down must not free it. On
    // failure it is freed here, which for deflated data also deletes the CompressedData.
    if (zip_file_replace(archive_, entry, source, 0) != 0) {
        zip_source_free(source);
        fail("an entry cannot be replaced");
    }
    if (zip_set_file_compression(archive_, entry, static_cast<zip_int32_t>(status.comp_method),
                                 0) != 0 ||
        zip_file_set_mtime(archive_, entry, status.mtime, 0) != 0)
        fail("an entry cannot be replaced");
}

namespace {

// libzip tells the share done to one callback and asks about cancelling through another that gets
// no share. This state links them: the first stores the share, the second passes it to keepGoing.
struct WriteProgress
{
    const std::function<bool(double)>* keepGoing;
    double done = 0;
};

void progressCallback(zip_t*, double done, void* state)
{
    static_cast<WriteProgress*>(state)->done = done;
}

int cancelCallback(zip_t*, void* state)
{
    auto* progress = static_cast<WriteProgress*>(state);
    // Turns the meaning round: keepGoing says true to continue, libzip wants 0 for that. The
    // function is called without a test, so it must not be empty.
    return (*progress->keepGoing)(progress->done) ? 0 : 1;
}

} // namespace

// Needs at least one replace() beforehand: libzip writes nothing for an unchanged archive, so no
// output file would be made and the result would be -1.
int ZipPackage::writeToTemporaryFile(const std::function<bool(double)>& keepGoing)
{
    WriteProgress progress{&keepGoing};
    // Reports come at steps of about one hundredth. The state is a local variable, which suffices
    // because the callbacks run within zip_close below.
    zip_register_progress_callback_with_state(archive_, 0.01, progressCallback, nullptr, &progress);
    zip_register_cancel_callback_with_state(archive_, cancelCallback, nullptr, &progress);
    // The whole archive is written in this call. If it fails, libzip keeps the archive open, so
    // archive_ stays set and the destructor discards it.
    if (zip_close(archive_) != 0) {
        const int code = zip_error_code_zip(zip_get_error(archive_));
        if (code == ZIP_ER_CANCELLED)
            throw ConversionCancelled();
        throw UserError("Cannot write the converted document: " +
                        zipErrorText(zip_get_error(archive_)));
    }
    // zip_close has freed the archive; without this the destructor would discard it a second time.
    archive_ = nullptr;
    const int output = source_->output;
    // Stops the Source from closing the descriptor that the caller now owns. pwrite never moved
    // its offset, so the caller can read from the start.
    source_->output = -1;
    return output;
}

} // namespace glyphwell
