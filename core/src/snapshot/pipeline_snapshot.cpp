/*
 * Writes and reads the versioned mapping pipeline record: a u32 version, an optional table and
 * field, a u64 value count, the pipeline body, then a list of value priors and a list of alias
 * evidence. Each encoder first sums the exact byte size, sizes the writer once, writes in that
 * same order, and hands both to finish to compare. read_pipeline_snapshot reads the header and
 * then the body through decode_pipeline_body. Only for version 2 does it go on to the two lists,
 * and a failing alias evidence list leaves the record without evidence instead of failing it.
 */
#include "korrimel/core/snapshot/pipeline_snapshot.h"

#include "snapshot/pipeline_body.h"

namespace korrimel::core {
namespace {

// An optional year is a one-byte flag plus, when present, a four-byte i32, so it takes 5 bytes or
// 1.
std::uint64_t optional_year_size(const std::optional<std::int32_t>& year) { return year ? 5 : 1; }

// Keeps step with the prior loop in encode_pipeline_snapshot: an 8-byte count, then per prior its
// text, an 8-byte score and two optional years. A prior "ab" with a from year and no to year takes
// 10 + 8 + 5 + 1 = 24 bytes, and 32 with the count.
std::uint64_t priors_size(const std::vector<ValuePrior>& priors) {
  std::uint64_t size = 8;
  for (const ValuePrior& prior : priors) {
    size += text_encoded_size(prior.value) + 8 + optional_year_size(prior.valid_from_year) +
            optional_year_size(prior.valid_to_year);
  }
  return size;
}

// Keeps step with the evidence loop: after an 8-byte list count, each entry has three texts, an
// 8-byte count and two optional years.
std::uint64_t alias_evidence_size(const std::vector<AliasEvidence>& evidence) {
  std::uint64_t size = 8;
  for (const AliasEvidence& entry : evidence) {
    size += text_encoded_size(entry.value) + text_encoded_size(entry.alias) +
            text_encoded_size(entry.source_field) + 8 + optional_year_size(entry.valid_from_year) +
            optional_year_size(entry.valid_to_year);
  }
  return size;
}

CoreResult<std::optional<std::int32_t>> read_optional_year(ByteReader& reader) {
  return reader.optional_i32();
}

// The writer's one allocation is sized by the size pass; a difference is a fault of the encoder.
// Bytes holding a text that is not UTF-8 are refused: no reader would take them back.
CoreResult<std::string> finish(ByteWriter& writer, std::uint64_t expected) {
  if (const auto& fault = writer.invalid_text())
    return ByteReader::failure("cannot write a string that is not valid utf8: " + *fault);
  if (writer.size() != expected) {
    return ByteReader::failure("encoded " + std::to_string(writer.size()) + " bytes where " +
                               std::to_string(expected) + " were computed");
  }
  return writer.take();
}

void write_optional_string(ByteWriter& writer, const std::optional<std::string>& text) {
  writer.optional_text(text);
}

CoreResult<std::optional<std::string>> read_optional_string(ByteReader& reader) {
  return reader.optional_text();
}

// Fields are read in the order encode_pipeline_snapshot writes them, and the first field that
// fails ends the element with that error.
CoreResult<std::vector<ValuePrior>> read_value_prior_list(ByteReader& reader) {
  return read_list<ValuePrior>(reader, [](ByteReader& r) -> CoreResult<ValuePrior> {
    KORRIMEL_TRY(value, r.text());
    KORRIMEL_TRY(score, r.f64());
    KORRIMEL_TRY(from, read_optional_year(r));
    KORRIMEL_TRY(to, read_optional_year(r));
    return ValuePrior{std::move(value), score, from, to};
  });
}

CoreResult<std::vector<AliasEvidence>> read_alias_evidence_list(ByteReader& reader) {
  return read_list<AliasEvidence>(reader, [](ByteReader& r) -> CoreResult<AliasEvidence> {
    KORRIMEL_TRY(value, r.text());
    KORRIMEL_TRY(alias, r.text());
    KORRIMEL_TRY(source_field, r.text());
    KORRIMEL_TRY(count, r.u64());
    KORRIMEL_TRY(from, read_optional_year(r));
    KORRIMEL_TRY(to, read_optional_year(r));
    return AliasEvidence{
        std::move(value), std::move(alias), std::move(source_field), count, from, to};
  });
}

}  // namespace

CoreResult<std::string> encode_pipeline_snapshot(const MappingPipelineSnapshot& record) {
  // The 4 bytes of version and 8 of value count sit around the two optional texts. Every term must
  // match a write below, or finish refuses the result.
  const std::uint64_t size =
      4 + optional_text_encoded_size(record.table) + optional_text_encoded_size(record.field) + 8 +
      pipeline_body_encoded_size(PipelineStateAccess::state(record.pipeline)) +
      priors_size(record.priors) + alias_evidence_size(record.alias_evidence);
  ByteWriter writer(size);
  writer.u32(record.version);
  write_optional_string(writer, record.table);
  write_optional_string(writer, record.field);
  writer.u64(record.value_count);
  encode_pipeline_body(PipelineStateAccess::state(record.pipeline), writer);
  writer.u64(record.priors.size());
  for (const ValuePrior& prior : record.priors) {
    writer.text(prior.value);
    writer.f64(prior.score);
    writer.optional_i32(prior.valid_from_year);
    writer.optional_i32(prior.valid_to_year);
  }
  writer.u64(record.alias_evidence.size());
  for (const AliasEvidence& entry : record.alias_evidence) {
    writer.text(entry.value);
    writer.text(entry.alias);
    writer.text(entry.source_field);
    writer.u64(entry.count);
    writer.optional_i32(entry.valid_from_year);
    writer.optional_i32(entry.valid_to_year);
  }
  return finish(writer, size);
}

// The bare snapshot is the body alone, with no version, table, field, count or lists around it.
CoreResult<std::string> encode_bare_snapshot(const PipelineState& pipeline) {
  const std::uint64_t size = pipeline_body_encoded_size(pipeline);
  ByteWriter writer(size);
  encode_pipeline_body(pipeline, writer);
  return finish(writer, size);
}

CoreResult<std::string> encode_bare_snapshot(const MappingPipeline& pipeline) {
  return encode_bare_snapshot(PipelineStateAccess::state(pipeline));
}

CoreResult<MappingPipelineSnapshot> decode_pipeline_snapshot(std::string_view bytes,
                                                             const std::stop_token& stop) {
  // The record is read from the start of `bytes`, and any bytes after it are left unread.
  ByteReader reader(bytes);
  return read_pipeline_snapshot(reader, stop);
}

CoreResult<MappingPipelineSnapshot> read_pipeline_snapshot(ByteReader& reader,
                                                           const std::stop_token& stop) {
  // Only versions 1 and 2 are read, and any other u32 is refused before the rest of the record is
  // touched.
  KORRIMEL_TRY(version, reader.u32());
  if (version != SNAPSHOT_VERSION_1 && version != SNAPSHOT_VERSION_2) {
    return std::unexpected(CoreError::pipeline("unsupported mapping pipeline snapshot version " +
                                               std::to_string(version)));
  }
  MappingPipelineSnapshot record;
  record.version = version;
  KORRIMEL_TRY(table, read_optional_string(reader));
  KORRIMEL_TRY(field, read_optional_string(reader));
  KORRIMEL_TRY(value_count, reader.u64());
  KORRIMEL_TRY(pipeline, decode_pipeline_body(reader, stop));
  record.table = std::move(table);
  record.field = std::move(field);
  record.value_count = value_count;
  record.pipeline = MappingPipeline(std::move(pipeline));
  // A version-1 record ends with its body, so its priors and alias evidence stay empty.
  if (version == SNAPSHOT_VERSION_1) return record;

  // A version-2 record that fails anywhere is read again without its alias evidence. Reading is
  // deterministic, so that second read fails exactly where the first did unless the failure lay in
  // the alias evidence: reading the six shared elements once and the evidence last gives the same
  // results without parsing the body twice.
  KORRIMEL_TRY(priors, read_value_prior_list(reader));
  record.priors = std::move(priors);
  // An evidence list that cannot be read is dropped, and the record is returned with its priors
  // and empty evidence.
  if (auto evidence = read_alias_evidence_list(reader))
    record.alias_evidence = std::move(*evidence);
  // Asked last too, so that a stop never passes for a complete record.
  if (stop.stop_requested()) return std::unexpected(CoreError::stopped());
  return record;
}

}  // namespace korrimel::core
