// Request form: the interruption type decides the time segments offered; the segment shows its
// group of date and time fields.
jQuery(document).ready(function ($) {
    function applySegmentLevel(level) {
        var select = $('#seeTimeSegment');
        if (level === 0) {
            $('#timeSegment0').prop('disabled', false);
            $('#timeSegment1, #timeSegment2').prop('disabled', true);
            select.val('0');
            $('#segment0').show();
            $('#segment1, #segment2').hide();
        } else if (level === 1) {
            $('#timeSegment0, #timeSegment1').prop('disabled', false);
            $('#timeSegment2').prop('disabled', true);
            if (parseInt(select.val(), 10) > 1) {
                select.val('1');
            }
            $('#segment0').show();
            $('#segment1, #segment2').hide();
        } else if (level === 2) {
            select.find('option').prop('disabled', false);
            if (select.val() === null) {
                select.val('0');
            }
        } else {
            select.find('option').prop('disabled', true);
        }
    }

    // Without a day fund in the person's group whole days cannot be computed: half a day of a
    // chosen shift and a time range remain, as far as the type allows them.
    function applyDayFund(level) {
        var select = $('#seeTimeSegment');
        if (select.data('dayfund') !== 0 || isNaN(level) || level < 0) {
            return;
        }
        $('#timeSegment0').prop('disabled', true);
    }

    // The choice stays on an offered segment; a type that leaves none cannot be sent, and a
    // whole-day type without the day fund says why.
    function settleSegment(level) {
        var select = $('#seeTimeSegment');
        var offered = select.find('option:not(:disabled)');
        var current = select.find('option:selected');
        if (!offered.length) {
            select.val(null);
        } else if (!current.length || current.prop('disabled')) {
            select.val(offered.first().val());
        }
        $('#segmentNone').toggle(!offered.length && level === 0);
        $('#requestSave').prop('disabled', !offered.length);
    }

    $(document).on('change', '#allowTimeSegment', function () {
        var option = $(this).find('option:selected');
        $('#formDataType').val(option.data('type'));
        applySegmentLevel(parseInt(option.data('segment'), 10));
        applyDayFund(parseInt(option.data('segment'), 10));
        settleSegment(parseInt(option.data('segment'), 10));
        $('#seeTimeSegment').trigger('change');
    });

    // A request shown read-only keeps its fields as the page drew them.
    var editable = $('#allowTimeSegment').length > 0 && !$('#allowTimeSegment').prop('disabled');

    $('#seeTimeSegment').on('change', function () {
        var value = $(this).val();
        $('.segment').hide();
        if (value === '0' || value === '1' || value === '2') {
            $('#segment' + value).show();
        }
        if (!editable) {
            return;
        }
        // Only the shown group's fields are required and posted as the request's time.
        $('.segment').each(function () {
            var shown = $(this).is(':visible');
            $(this).find('input, select').prop('disabled', !shown);
        });
    });

    if (editable) {
        $('#allowTimeSegment').trigger('change');
    } else {
        $('#seeTimeSegment').trigger('change');
    }
});
